var debug = true;
