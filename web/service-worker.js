// service-worker.js: keeps the page, the interpreter and the bundled games for play without a
// network. Every request of the site goes to the network first, so a served change is seen at
// once, and each answer is kept; without a network the kept answer is served.
'use strict';

const cacheName = 'narv';
const shell = ['./', 'index.html', 'page.js', 'page.css', 'worker.js', 'narv.js', 'narv.wasm',
  'manifest.webmanifest', 'icon.svg', 'games/index.json'];

// The page and the games listed in games/index.json are kept at the first visit.
async function keepSite() {
  const cache = await caches.open(cacheName);
  await cache.addAll(shell);
  const index = await cache.match('games/index.json');
  const games = index ? await index.json() : [];
  await cache.addAll(games.map((entry) => 'games/' + encodeURIComponent(entry.file)));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepSite().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The network's answer, kept in the cache while the page already has it; without a
// network the kept one.
async function answer(event) {
  const request = event.request;
  try {
    const response = await fetch(request);
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(cacheName).then((cache) => cache.put(request, copy)));
    }
    return response;
  } catch (error) {
    // A page address with a query (index.html?story=...) is the page itself.
    const kept = await caches.match(request, { ignoreSearch: request.mode === 'navigate' });
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
