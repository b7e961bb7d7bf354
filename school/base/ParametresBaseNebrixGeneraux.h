// The general parameter blocks of the school base with a layout of their
// own: "PROP" (base properties), "PCF" (configuration), "MON" (single-user
// settings) and "PID" (school identity images), current and older layouts.
//
// "PROP" rebuilds the identity card and stamps the date of last write before
// writing; older "PCF" layouts hand values that left the set to the
// converters of ConvertisseursParametresAnciens.h; older "PID" layouts store
// bitmaps, turned into JPEG on reading, and files from [21] to [22] create
// the two signatures through the signature service.
//
// Included by ParametresBaseNebrix.h, after the blocks' base classes.
#pragma once

#include <cstdint>

#include "school/base/ParametresBaseNebrix.h"

namespace tessaron {

// "PROP": the SMS date, the identity card, the base identifier and owner,
// the date of last write and the drive kind, file-system name and flags of
// the base's volume. Files before [24] hold legacy fields around them.
class TNetParametresPropriete : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresPropriete, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

  // The name the identity card gives the base: its file name without folder
  // and extension (in state 9, the file of the base it was made from).
  UString NomBaseCarte() const;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};

// "PCF": the 28 fields of the configuration; five older layouts.
class TNetParametresConfiguration : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresConfiguration, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;

 private:
  void LireAncienneDisposition(IFormatter* AFormatter);
};

// "MON": the mode, the two passwords in their text form each followed by
// its 16-byte digest, the rights of modes 0 and 1, a canary, the options of
// modes 0 and 1. Files before [22] hold each password as 28 raw bytes of
// the older form and no digest.
class TNetParametresMonoposte : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresMonoposte, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

  // AMode as an index of the rights records; ERangeError "Le Numero du mode
  // n'existe pas" for a mode other than 0 or 1.
  static int32_t IndiceMode(int32_t AMode);

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};

// "PID": the stamp's JPEG bytes (a 32-bit count, then the bytes). Older
// files hold bitmaps: the signature (before [21]; nothing in a timetable
// file before [20]), or the signature, the deputy's signature and the stamp
// (from [21] to [22]).
class TNetParametresIdentite : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TNetParametresIdentite, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* AFormatter) override;
  void LireChamps(IFormatter* AFormatter) override;
};

// The rest of an older "LIBL" block (files before [24]), after its two
// week labels: the time labels and the codes of the day's sequences, each
// entry creating (or replacing) its record of the time-label or
// sequence-times table. Without a school base the entries are only read.
void LireLibellesHorairesAvant24(TBaseXiSco* ABaseXiSco, IFormatter* AFormatter,
                                 const UString& ABloc);

}  // namespace tessaron
