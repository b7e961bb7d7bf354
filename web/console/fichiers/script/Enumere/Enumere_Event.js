// stub
var Enumere_Event = {};
