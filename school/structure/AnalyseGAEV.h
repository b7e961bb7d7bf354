// The variable-membership (GAEV) analysis of a course: which partitions
// must change with it, and why a part cannot become a GAEV part. The course
// test, the part test and the blocking test are small functions; the
// closure over parts is a work list with the set of parts examined. It only
// reads. Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/DateEffet.h"

namespace tessaron {

class TBaseXiSco;

// Why a course cannot be made GAEV; in a word, bit = ordinal.
enum TypeCauseRefusGAEV : uint8_t {
  CRGAEV_PartieFixe,
  CRGAEV_CoursMixte,
  CRGAEV_CoursSubstitutMixte,
  CRGAEV_GroupeMixte,
  CRGAEV_GroupePartiesMultiples,
  CRGAEV_CoursPartiesMultiples,
  CRGAEV_CoursSubstitutPartiesMultiples,
  CRGAEV_LiensCours,
  CRGAEV_LiensEleves,
  CRGAEV_LiensSubstitutsGenants,
  CRGAEV_Autre
};
TS_DECRIRE_ENUM(TypeCauseRefusGAEV, CRGAEV_PartieFixe, CRGAEV_CoursMixte,
                CRGAEV_CoursSubstitutMixte, CRGAEV_GroupeMixte, CRGAEV_GroupePartiesMultiples,
                CRGAEV_CoursPartiesMultiples, CRGAEV_CoursSubstitutPartiesMultiples,
                CRGAEV_LiensCours, CRGAEV_LiensEleves, CRGAEV_LiensSubstitutsGenants, CRGAEV_Autre)
using TypeCausesRefusGAEV = uint16_t;

// Why a course cannot be made non-GAEV; nothing sets it yet.
enum TypeCauseRefusNonGAEV : uint8_t { CRNGAEV_ElevesNonConstants };
TS_DECRIRE_ENUM(TypeCauseRefusNonGAEV, CRNGAEV_ElevesNonConstants)

constexpr TypeCausesRefusGAEV BitGAEV(TypeCauseRefusGAEV ACause) {
  return TypeCausesRefusGAEV(1u << ACause);
}
// The causes a deletion of substitutes removes.
inline constexpr TypeCausesRefusGAEV KCausesGAEVSubstituts =
    BitGAEV(CRGAEV_CoursSubstitutMixte) | BitGAEV(CRGAEV_CoursSubstitutPartiesMultiples) |
    BitGAEV(CRGAEV_LiensSubstitutsGenants);

// A link test's cause bits as the GAEV causes they stand for: common group,
// common normal courses, simultaneous normal courses, substitutes; any
// other bit CRGAEV_Autre.
TypeCausesRefusGAEV CausesGAEVDuLien(uint16_t ACausesLien);

// Not 0, and with a cause outside the substitutes' when they may go.
bool CausesGAEVBloquantes(TypeCausesRefusGAEV ACauses, bool AAutoriserSuppressionSubstituts);
// The names of the causes in bit order, run together; the substitutes'
// left out when they may go.
UString MessageRefusGAEV(TypeCausesRefusGAEV ACauses, bool AAutoriserSuppressionSubstituts);

struct TResultatAnalyseGAEV {
  TypeCausesRefusGAEV Causes = 0;
  // In the order found.
  std::vector<uint32_t> Partitions;
  std::set<uint32_t> Cours;
  std::set<uint32_t> SubstitutsGenants;
};

class TAnalyseGAEV {
 public:
  explicit TAnalyseGAEV(TBaseXiSco* ABase) : FBase(ABase) {}

  // The course test: the causes of course K; AParties gets its class parts
  // when the word does not block.
  TypeCausesRefusGAEV TesterCours(uint32_t ACours, bool AAutoriserSuppressionSubstituts,
                                  std::vector<uint32_t>& AParties) const;
  // The part test: the causes of part P; AResultat gathers its courses and
  // substitutes in the way, AFurther the parts it brings. AExaminees: the
  // parts examined so far.
  TypeCausesRefusGAEV TesterPartie(const TypeDateEffet& ADateEffet, uint32_t APartie,
                                   const std::set<uint32_t>& AExaminees,
                                   bool AAutoriserSuppressionSubstituts, bool AArreter,
                                   TResultatAnalyseGAEV& AResultat,
                                   std::vector<uint32_t>& AFurther) const;
  // Making course C GAEV: the closure over the parts its courses reach.
  TResultatAnalyseGAEV AnalyserGAEV(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    bool AAutoriserSuppressionSubstituts, bool AArreter) const;
  // Making course C non-GAEV: the GAEV partitions its parts reach.
  TResultatAnalyseGAEV AnalyserNonGAEV(uint32_t ACours) const;

  // The class parts of a course over every week, also through its groups.
  std::vector<uint32_t> PartiesDuCours(uint32_t ACours) const;
  // The normal courses met, without the given ones, their sons and the
  // sons of any father among them.
  std::vector<uint32_t> CoursLies(const std::set<uint32_t>& ACours,
                                  const std::set<uint32_t>& AExclus) const;

 private:
  // The courses examined for C: its sons when it is a father.
  std::vector<uint32_t> CoursExamines(uint32_t ACours) const;
  // The courses of the part (normal, substitute, study and history ones),
  // each son with its father.
  std::vector<uint32_t> CoursDePartie(uint32_t APartie) const;
  std::vector<uint32_t> GroupesDePartie(uint32_t APartie) const;
  bool EstPartieFixe(uint32_t APartie) const;
  // The causes of linking P with the parts of its class outside its
  // partition it is not linked with, up to the first blocking one.
  TypeCausesRefusGAEV TesterLiensHorsPartition(uint32_t APartie,
                                               bool AAutoriserSuppressionSubstituts) const;

  TBaseXiSco* FBase;
};

}  // namespace tessaron
