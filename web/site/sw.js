// Keeps the whole site for use without a network: every file is fetched
// once at installation, then answered from the cache. The build stamps
// CACHE with a digest of the site's files, so a new build is a new service
// worker that fetches the new files once and drops the old ones; between
// builds nothing is fetched again (the core alone is megabytes).
const CACHE = 'velmorante-@DIGEST@';
const FILES = ['./', 'index.html', 'style.css', 'page.js', 'velmorante.js', 'velmorante.wasm', 'radio.svg',
  'manifest.webmanifest'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(e.request, { ignoreSearch: true });
    if (kept) return kept;
    const fresh = await fetch(e.request);
    if (fresh.ok && new URL(e.request.url).origin === location.origin) cache.put(e.request, fresh.clone());
    return fresh;
  }));
});
