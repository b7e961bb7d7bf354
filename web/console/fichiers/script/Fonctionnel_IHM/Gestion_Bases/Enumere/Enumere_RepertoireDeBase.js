// stub
var Enumere_RepertoireDeBase = {};
