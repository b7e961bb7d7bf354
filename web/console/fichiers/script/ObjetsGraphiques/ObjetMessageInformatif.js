// stub
var ObjetMessageInformatif = {};
