// stub
var ObjetScroll = {};
