// stub
var EspaceDeNommage = {};
