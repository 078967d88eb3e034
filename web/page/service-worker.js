"use strict";
// Keeps the page's files for play without a network: an installed app, or a
// reload with no network, starts from this copy. The build writes the list
// of files and the cache's name, which follows their content: a new build
// is a new worker with a cache of its own, filled whole before it takes
// over (and only once no page of the old one is open), and the old cache
// then goes. A page never sees files of two builds.
const cache_name = "alienball-@CONTENT_HASH@";
// [address, integrity]: each file is asked of the server anew (an unchanged
// one costs no bytes where the server answers "not modified"), and one that
// changed meanwhile fails the install, so the old build plays on rather than
// a mix.
const files = @FILES@;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(cache_name).then((cache) => cache.addAll(
        files.map(([address, integrity]) => new Request(address, { cache: "no-cache", integrity })))));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(names
        .filter((name) => name.startsWith("alienball-") && name !== cache_name)
        .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.match(event.request, { cacheName: cache_name, ignoreSearch: true })
        .then((cached) => cached ?? fetch(event.request)));
});
