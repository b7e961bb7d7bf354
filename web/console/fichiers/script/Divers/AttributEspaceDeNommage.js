// stub
var AttributEspaceDeNommage = {};
