// Writes the core's WebAssembly as a classic script (a global holding it in
// base64) for the page opened as a file, where nothing can be fetched:
//   node web/embed.mjs velmorante.wasm velmorante-wasm.js
import { readFileSync, writeFileSync } from 'node:fs';

const [wasm, out] = process.argv.slice(2);
writeFileSync(out, `self.velmoranteWasm = '${readFileSync(wasm).toString('base64')}';\n`);
