// Writes the site's service worker with the digest of the site's files in
// its cache's name: node web/stamp.mjs SW.js SITE (into SITE/sw.js).
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [source, site] = process.argv.slice(2);
const digest = createHash('sha256');
for (const f of readdirSync(site).sort()) {
  if (f === 'sw.js') continue;
  digest.update(f);
  digest.update(readFileSync(join(site, f)));
}
writeFileSync(join(site, 'sw.js'), readFileSync(source, 'utf8').replace('@DIGEST@', digest.digest('hex').slice(0, 16)));
