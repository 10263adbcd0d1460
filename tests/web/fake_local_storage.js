// A page's localStorage for the web platform's tests under node: items in
// a Map, every setItem counted, and a switch that makes the browser refuse
// writes as it does when the storage is full.
globalThis.window = globalThis;
globalThis.fakeStorage = { items: new Map(), writes: 0, refuse: false };
globalThis.localStorage = {
  getItem: (key) => (fakeStorage.items.has(key) ? fakeStorage.items.get(key) : null),
  setItem: (key, value) => {
    if (fakeStorage.refuse) {
      const error = new Error("the quota has been exceeded");
      error.name = "QuotaExceededError";
      throw error;
    }
    fakeStorage.writes += 1;
    fakeStorage.items.set(key, String(value));
  },
  removeItem: (key) => fakeStorage.items.delete(key),
};
