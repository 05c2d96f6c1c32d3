"""A loopback SMTP server for the mail tests (aiosmtpd).

Prints "READY <port>" once it listens on 127.0.0.1, appends one JSON line per event to the
events file, and stops when its standard input closes. Recipients holding "refuse" get 550,
holding "defer" get 451. Options: --tls CERT KEY offers STARTTLS; --user/--password accept that
log-in (anything else gets 535); --plain-auth offers AUTH without TLS; --port N listens on that
port (a server that comes back where an earlier one stopped) instead of a free one.
"""
import argparse
import json
import socket
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Recorder:
    def __init__(self, path):
        self.path = path

    def write(self, event):
        with open(self.path, "a", encoding="utf-8") as f:
            f.write(json.dumps(event) + "\n")


class Handler:
    def __init__(self, recorder):
        self.recorder = recorder

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if "refuse" in address:
            return "550 5.1.1 Mailbox refused"
        if "defer" in address:
            return "451 4.3.0 Try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.recorder.write({
            "event": "mail",
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "data": envelope.original_content.decode("utf-8", "replace"),
            "tls": session.ssl is not None,
            "authenticated": bool(session.authenticated),
        })
        return "250 2.0.0 Message accepted"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--events", required=True)
    p.add_argument("--tls", nargs=2)
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--plain-auth", action="store_true")
    p.add_argument("--port", type=int, default=0)
    a = p.parse_args()
    recorder = Recorder(a.events)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login.decode() == a.user and auth_data.password.decode() == a.password)
        recorder.write({"event": "auth", "tls": session.ssl is not None, "ok": ok})
        return AuthResult(success=ok, handled=False)

    kwargs = {}
    if a.tls:
        import ssl
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.tls[0], a.tls[1])
        kwargs["tls_context"] = context
    if a.user:
        kwargs["authenticator"] = authenticator
        kwargs["auth_require_tls"] = not a.plain_auth
    port = a.port or free_port()
    controller = Controller(Handler(recorder), hostname="127.0.0.1", port=port, **kwargs)
    controller.start()
    print("READY %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
