// tavlora-generate: writes a realistic shop database for the benchmarks through the data layer's
// own inserts (items, stock ledger, customers, tax groups, sales invoices).
//
//   tavlora-generate --folder DIR [--seed N] [--scale X]
//   tavlora-generate --folder DIR --digest
//   tavlora-generate --version
//
// The database is encrypted with the installation key under $XDG_CONFIG_HOME (made when missing).
// Scale 1 is 100 000 items, 1 000 000 ledger rows, 2 000 customers and 50 000 invoices; the same
// seed and scale give the same rows. DIR/generated.ini records what was made. --digest prints the
// content digest of an existing database (the data layer's own time stamps left out); --version
// the version of the generated content, which generated.ini records as generator_version.
#include "app/App.h"
#include "app/PrivateFile.h"
#include "tools/ShopGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv)
{
    PrivateFile::restrictUmask();  // the database, its key and journal are the owner's alone
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    shopgen::Options options;
    bool digestOnly = false;
    const QStringList args = QCoreApplication::arguments();
    const auto usage = [&] {
        err << "usage: tavlora-generate --folder DIR [--seed N] [--scale X] | --folder DIR --digest\n";
        return 2;
    };
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--folder") && i + 1 < args.size())
            options.folder = args[++i];
        else if (a == QLatin1String("--seed") && i + 1 < args.size())
            options.seed = args[++i].toULongLong(&ok);
        else if (a == QLatin1String("--scale") && i + 1 < args.size())
            options.scale = args[++i].toDouble(&ok);
        else if (a == QLatin1String("--digest"))
            digestOnly = true;
        else if (a == QLatin1String("--version")) {
            out << shopgen::kGeneratorVersion << '\n';
            return 0;
        }
        else
            return usage();
        if (!ok)
            return usage();
    }
    if (options.folder.isEmpty())
        return usage();

    if (digestOnly) {
        App::setProgramFolder(options.folder);
        if (!App::Event_Open()) {
            err << "The database in " << options.folder << " cannot be opened.\n";
            return 1;
        }
        const QString digest = shopgen::contentDigest(App::RSysDB());
        App::Event_Close();
        if (digest.isEmpty()) {
            err << "The database cannot be read.\n";
            return 1;
        }
        out << digest << '\n';
        return 0;
    }

    QElapsedTimer clock;
    clock.start();
    options.progress = [&](const QString& line) {
        err << QString::number(clock.elapsed() / 1000.0, 'f', 1) << " s  " << line << '\n' << Qt::flush;
    };
    shopgen::Manifest manifest;
    QString error;
    if (!shopgen::generate(options, manifest, error)) {
        err << "Generation failed: " << error << '\n';
        return 1;
    }
    if (!shopgen::writeManifest(options.folder, manifest)) {
        err << "generated.ini cannot be written in " << options.folder << '\n';
        return 1;
    }
    out << "Generated " << manifest.items << " items, " << manifest.movementRows << " ledger rows, "
        << manifest.customers << " customers and " << manifest.invoices << " invoices in "
        << QString::number(clock.elapsed() / 1000.0, 'f', 1) << " s\n"
        << "digest " << manifest.digest << '\n';
    return 0;
}
