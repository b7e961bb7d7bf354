// stub
var Enumere_Action = {};
