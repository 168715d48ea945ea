// An independent SQLCipher 4 reader and writer: Node.js with the SQLite3 Multiple Ciphers build of better-sqlite3.
//   node sqlcipher_reader.js read FILE PASSWORD   prints the rows of table "t" as JSON
//   node sqlcipher_reader.js write FILE PASSWORD  creates table "t" with two rows
'use strict';
const Database = require('better-sqlite3-multiple-ciphers');

const [mode, file, password] = process.argv.slice(2);
const db = new Database(file, { fileMustExist: mode === 'read' });
// The SQLCipher 4 file format, every parameter spelled out rather than taken from a preset.
const parameters = [
    ['legacy', 0], ['legacy_page_size', 4096], ['kdf_iter', 256000], ['fast_kdf_iter', 2], ['hmac_use', 1],
    ['hmac_pgno', 1], ['hmac_salt_mask', 0x3a], ['kdf_algorithm', 2], ['hmac_algorithm', 2],
    ['plaintext_header_size', 0],
];
db.pragma("cipher='sqlcipher'");
for (const [name, value] of parameters)
    db.pragma(`${name}=${value}`);
db.key(Buffer.from(password, 'utf8'));

if (mode === 'read') {
    process.stdout.write(JSON.stringify(db.prepare('SELECT id, v FROM t ORDER BY id').all()));
} else {
    db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO t (v) VALUES ('from node'), ('ünïcode');");
}
db.close();
