// stub
var Enumere_EvenementsFenetreUpload = {};
