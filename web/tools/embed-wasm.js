// SPDX-License-Identifier: MIT
// Writes the module's WebAssembly as a script that hands it to the loader
// (Module.wasmBinary): the page's policy allows scripts from its own folder but
// no fetch of a data: address, and a page opened from file:// may fetch nothing.
//
//   node embed-wasm.js <module.wasm> <out.js>
'use strict';
const fs = require('fs');

const [wasmPath, outPath] = process.argv.slice(2);
const base64 = fs.readFileSync(wasmPath).toString('base64');
const script = `// The calculation core, compiled to WebAssembly (base64).
var Module = typeof Module !== 'undefined' ? Module : {};
Module.wasmBinary = (function (text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
})(atob('${base64}'));
`;
fs.writeFileSync(outPath, script);
