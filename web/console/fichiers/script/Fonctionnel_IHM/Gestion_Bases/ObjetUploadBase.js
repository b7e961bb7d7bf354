// stub
var ObjetUploadBase = {};
