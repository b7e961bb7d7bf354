// The conversion of teachers' timetable-client rights: each step reads the
// block as GA_Modif, changes it and writes it back normalised.
#include "school/model/people/ConvertisseurDroitProfDeKIV.h"

#include "school/model/people/DroitsKIV.h"

namespace tessaron {

namespace {

using TEnsembleCDP = TypeEnsembleDroitsKIV;

// Sets the rights when ACondition, clears them otherwise.
void PoserSelonCDP(TEnsembleCDP& AEnsemble, bool ACondition,
                   std::initializer_list<TypePlageDroits> APlages) {
  const TEnsembleCDP p = EnsembleDePlages(APlages);
  // The target rights end up equal to the condition, whatever the block held for them before.
  if (ACondition)
    AEnsemble |= p;
  else
    AEnsemble &= ~p;
}

void AjouterCDP(TEnsembleCDP& AEnsemble, std::initializer_list<TypePlageDroits> APlages) {
  AEnsemble |= EnsembleDePlages(APlages);
}

void RetirerCDP(TEnsembleCDP& AEnsemble, std::initializer_list<TypePlageDroits> APlages) {
  AEnsemble &= ~EnsembleDePlages(APlages);
}

std::vector<uint8_t> EtapeCDP22_0_1(std::span<const uint8_t> AOctets) {
  TypeDroitsKIV d;
  LireDroitsKIV(d, GA_Modif, AOctets);
  auto& d2 = d.Droits2;
  // A right that depends on another goes when that other is absent.
  if (!d2.test(162)) RetirerCDP(d2, {{80, 81}});
  if (!d2.test(142)) d2.reset(181);
  // Right 185 ends cleared on both paths; right 89 only decides whether 182 to 184, 186 and 187
  // keep their stored values.
  if (d2.test(89))
    d2.reset(185);
  else
    RetirerCDP(d2, {{182, 187}});
  // The next step copies 169 into 203, so a holder of 168 receives both 202 and 203 there.
  if (d2.test(168)) d2.set(169);
  return EcrireDroitsKIV(d, GA_Modif);
}

std::vector<uint8_t> EtapeCDP24_0_0(std::span<const uint8_t> AOctets) {
  TypeDroitsKIV d;
  LireDroitsKIV(d, GA_Modif, AOctets);
  auto& d1 = d.Droits1;
  auto& d2 = d.Droits2;
  if (!d2.test(180)) d.Nombre3 = 0;
  // Rights 61 and 65 are read before the removals below, which clear 61; moved after them, this
  // line would always clear 156, 157 and 159.
  PoserSelonCDP(d1, d1.test(61), {{156, 157}, {159, 159}});
  PoserSelonCDP(d1, d1.test(65), {{160, 160}});
  d1.set(155);
  RetirerCDP(d1, {{60, 61}, {129, 129}, {135, 135}, {152, 153}, {161, 161}});
  // Sets 181 for everyone, including a block from which the previous step removed it.
  AjouterCDP(d2, {{181, 181}, {190, 193}});
  if (d2.test(64))
    AjouterCDP(d2, {{62, 62}, {64, 64}, {198, 201}});
  else
    RetirerCDP(d2, {{198, 201}});
  PoserSelonCDP(d2, d2.test(57), {{188, 188}});
  PoserSelonCDP(d2, d2.test(152), {{189, 189}});
  if (d2.test(159))
    AjouterCDP(d2, {{157, 157}, {159, 159}, {194, 197}});
  else
    RetirerCDP(d2, {{194, 197}});
  RetirerCDP(d1, {{72, 77}, {140, 142}});
  d2.reset(68);
  d2.set(164);
  d1.reset(99);
  AjouterCDP(d2, {{142, 144}});
  RetirerCDP(d1, {{16, 16}, {18, 18}});
  // 202 and 203 take over the values of 168 and 169, so both copies must precede the removal of
  // the old pair.
  PoserSelonCDP(d2, d2.test(168), {{202, 202}});
  PoserSelonCDP(d2, d2.test(169), {{203, 203}});
  RetirerCDP(d2, {{168, 169}, {24, 25}});
  return EcrireDroitsKIV(d, GA_Modif);
}

}  // namespace

std::vector<uint8_t> TConvertisseurDroitProfDeKIV::DroitsParDefaut(
    TypeOrigineCreationAutorisationProfesseur) {
  TypeDroitsKIV d;
  InitialiserDroitsProfKIV(d);
  return EcrireDroitsKIV(d, GA_Modif);
}

std::vector<uint8_t> TConvertisseurDroitProfDeKIV::ConvertirDroits(
    uint32_t AVersion, const std::vector<uint8_t>& ADroits) {
  switch (AVersion) {
    case CVersionDroitsKIV22_0_0: {
      TypeDroitsKIV d;
      LireDroitsKIV(d, GA_Modif, ADroits);
      // The inner step runs first. Reading and rewriting the block beforehand hands that step a
      // normalised one.
      return EtapeCDP24_0_0(EtapeCDP22_0_1(EcrireDroitsKIV(d, GA_Modif)));
    }
    case CVersionDroitsKIV22_0_1:
      return EtapeCDP24_0_0(EtapeCDP22_0_1(ADroits));
    case CVersionDroitsKIV24_0_0:
      return EtapeCDP24_0_0(ADroits);
    default:
      // Versions are compared for equality, not order, so a number between two known ones is not
      // converted either.
      return ADroits;
  }
}

}  // namespace tessaron
