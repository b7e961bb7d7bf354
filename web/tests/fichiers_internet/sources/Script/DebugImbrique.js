var debugImbrique = true;
