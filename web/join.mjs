// Joins the page's ES modules into one classic script, so that the site
// also runs opened as a file (a browser loads no module from file://):
//   node web/join.mjs web/site/app.js OUT.js
// Each module becomes a function called once, in the order of its imports,
// whose exports are the properties of the object it returns. A default
// import names a global of a classic script loaded before this one (as the
// core's loader, loadCore of velmorante.js).
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';

const IMPORT = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+'(\.\/[^']+)';\s*$/gm;
const EXPORT = /^export\s+(?:async\s+)?(?:function\*?|class|const|let|var)\s+([\w$]+)/gm;

const order = [];        // modules, each after the ones it imports
const seen = new Set();

function visit(file) {
  if (seen.has(file)) return;
  seen.add(file);
  const text = readFileSync(file, 'utf8');
  const imports = [...text.matchAll(IMPORT)].map(([, single, names, from]) => ({ single, names, from }));
  for (const i of imports) if (!i.single) visit(join(dirname(file), i.from));
  order.push({ file, text, imports });
}

const namespace = (file) => `$${basename(file, '.js').replace(/\W/g, '_')}`;

function module({ file, text, imports }) {
  const head = imports.map(({ single, names, from }) => {
    if (single) return '';  // the default export of the core: a global of its own script
    const list = names.split(',').map((n) => n.trim()).filter(Boolean)
      .map((n) => n.replace(/^(\S+)\s+as\s+(\S+)$/, '$1: $2'));
    return `  const { ${list.join(', ')} } = ${namespace(join(dirname(file), from))};\n`;
  }).join('');
  const exports = [...text.matchAll(EXPORT)].map((m) => m[1]);
  const body = text.replace(IMPORT, '').replace(/^export\s+(?=(async\s+)?(function|class|const|let|var)\b)/gm, '');
  const left = /^\s*(import|export)\b.*$/m.exec(body);
  if (left) throw new Error(`${file}: "${left[0].trim()}" is a form of import or export this join does not know`);
  return `// ${basename(file)}\nconst ${namespace(file)} = (() => {\n${head}${body}\nreturn { ${exports.join(', ')} };\n})();\n`;
}

const [entry, out] = process.argv.slice(2);
visit(entry);
writeFileSync(out, `// The page, joined from its modules (web/join.mjs).\n'use strict';\n{\n${order.map(module).join('\n')}}\n`);
