// The parameter blocks of the school base for pupil absences ("ABS"),
// grading ("NOT"), the national exam ("BRE") and its export ("EXP"), the
// national staging data ("PGEP") and the scheduled tasks ("PTA"): each a
// layout of its own, field by field, with the older layouts a read still
// accepts.
//
// Values that older "ABS" and "PTA" layouts stored and the sets no longer
// hold are handed, while the block is read, to the converter registered
// under the block's converter name in the reading's dictionary, when that
// converter takes them (IValeursAbsenceEleveAvant24,
// IValeursTachesAutoAvant23); otherwise they are dropped.
//
// Included by ParametresBaseNebrix.h, after the blocks' base classes.
#pragma once

#include <array>
#include <cstdint>

#include "school/base/ParametresBaseNebrix.h"

namespace tessaron {

// What the older "ABS" layouts (before [24]) stored of the absence and
// lateness motives: the letter templates of absences then of lateness, and
// the SMS templates of absences then of lateness, as record numbers.
struct IValeursAbsenceEleveAvant24 : public virtual IInterface {
  TS_INTERFACE(IValeursAbsenceEleveAvant24, "{5D0E8C2B-7A41-4F3C-9B6E-2C18A7D4E951}");
  virtual void SetModelesMotifs(const std::array<uint32_t, 4>& ANumeros) = 0;
};
inline constexpr const char16_t* CNomConvertisseurAbsenceEleveAvant24 =
    u"C_Cvt_ParametresAbsenceEleveAvant24";

// The digital-workspace partner that the older "PTA" layouts (before [23])
// stored after each of the two workspace exports (AIndice 0 then 1).
struct IValeursTachesAutoAvant23 : public virtual IInterface {
  TS_INTERFACE(IValeursTachesAutoAvant23, "{A3F7C915-2E6B-4D80-8C4A-71B9E05D3F26}");
  virtual void SetPartenaireSocleEnt(int32_t AIndice, uint32_t APartenaire) = 0;
};
inline constexpr const char16_t* CNomConvertisseurTachesAutoAvant23 =
    u"ConvertirParametresTachesAutoAvant23";

#define TS_BLOC_PARAMETRES_VIE_SCOLAIRE(TNom)                 \
  class TNom : public TNetParametresBaseNebrix {              \
   public:                                                    \
    TS_CLASSE(TNom, TNetParametresBaseNebrix)                 \
    using TNetParametresBaseNebrix::TNetParametresBaseNebrix; \
                                                              \
   protected:                                                 \
    void EcrireChamps(IFormatter* AFormatter) override;       \
    void LireChamps(IFormatter* AFormatter) override;         \
  }

// A block that, created for the read of a file older than its converter's
// threshold, registers that converter (TNetParametresAbsenceEleve,
// TNetParametresTachesAuto). Registration is made again before the read
// when the block outlived the reading that created it; a converter already
// registered under the name is kept.
#define TS_BLOC_PARAMETRES_VIE_SCOLAIRE_CONVERTI(TNom)                                        \
  class TNom : public TNetParametresBaseNebrix {                                              \
   public:                                                                                    \
    TS_CLASSE(TNom, TNetParametresBaseNebrix)                                                 \
    TNom(TNetBase* ABase, TBaseXiSco* ABaseXiSco, TParametresBase* AParametres, UString ANom) \
        : TNetParametresBaseNebrix(ABase, ABaseXiSco, AParametres, std::move(ANom)) {         \
      InscrireConvertisseur();                                                                \
    }                                                                                         \
                                                                                              \
   protected:                                                                                 \
    void EcrireChamps(IFormatter* AFormatter) override;                                       \
    void LireChamps(IFormatter* AFormatter) override;                                         \
                                                                                              \
   private:                                                                                   \
    void InscrireConvertisseur();                                                             \
  }

// "PTA": the exports to the school-life product and to the digital
// workspace, the automatic timetable import, the identifier export and the
// five iCalendar exports (an export period under two hours reads as two).
// Older files: legacy task records skipped before [24], the workspace
// partner before [23] (for "ConvertirParametresTachesAutoAvant23",
// registered below [23, 0, 0]), no import before [20], no identifier export
// before [21], no iCalendar export before [22].
TS_BLOC_PARAMETRES_VIE_SCOLAIRE_CONVERTI(TNetParametresTachesAuto);
// "PGEP": before [22] one more unused 32-bit value.
TS_BLOC_PARAMETRES_VIE_SCOLAIRE(TNetParametresGEP);
// "ABS": the pupil-absence settings; before [21], [22] and [24] fewer
// fields (alert thresholds 3 and 4 before [22]) and the motives' templates
// (for "C_Cvt_ParametresAbsenceEleveAvant24", registered below
// [24, 0, 0, 0]).
TS_BLOC_PARAMETRES_VIE_SCOLAIRE_CONVERTI(TNetParametresAbsenceEleve);
// "NOT": the grading settings; a current file's lock delay of 0 reads 1;
// before [21], [22] and [24] fewer fields.
TS_BLOC_PARAMETRES_VIE_SCOLAIRE(TNetParametresNotation);
// "BRE": before [24] without the physical-education calculation mode.
TS_BLOC_PARAMETRES_VIE_SCOLAIRE(TNetParametresBrevet);
// "EXP": the two export options.
TS_BLOC_PARAMETRES_VIE_SCOLAIRE(TNetParametresExportNotanet);

#undef TS_BLOC_PARAMETRES_VIE_SCOLAIRE
#undef TS_BLOC_PARAMETRES_VIE_SCOLAIRE_CONVERTI

}  // namespace tessaron
