// stub
var ObjetTri = {};
