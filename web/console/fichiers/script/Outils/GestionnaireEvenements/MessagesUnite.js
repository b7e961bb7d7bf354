// stub
var MessagesUnite = {};
