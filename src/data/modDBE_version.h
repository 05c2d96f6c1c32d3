#pragma once
// Database upkeep: the schema version record (version_master, one row with key 1000) and the full
// data reset.
namespace modDBE {

// DatabaseVersion / StructureVersion of the row with that key; 0 when no row has it or on a
// database error (logged).
int getDatabaseVersion(int versionId);
int getStructureVersion(int versionId);
// Store the number in the row with that key. 1 written; 0 when no row has the key or on a
// database error (logged). No row is ever created.
int Update_DatabaseVersion(int versionId, int number);
int Update_StructureVersion(int versionId, int number);

// ---- the start-up's schema check ----
// Rows of version_master (the argument is not used); 0 when none or on a database error (logged).
int getSchemaVersionRowCount(int versionId);
// SoftwareType of the row with that key; 0 when no row has it or on a database error (logged).
int getSoftwareType(int versionId);
// Writes row 1000 holding this build's SoftwareType, DatabaseVersion and StructureVersion. 1 written;
// 0 on a database error (logged).
int Insert_SchemaVersion();

// Empties every working table (documents, stock, items, customers, vendors, reference lists) in
// one transaction, leaving the settings, users, taxes, mail tables and the version record.
// 1 done; 0 when any statement fails (logged; nothing is deleted). No button or menu calls it.
int Inital_Database_Table();

}  // namespace modDBE
