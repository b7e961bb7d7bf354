var ObjetChaine = { vide: function (a) { return a === null || a.length === 0; } };
