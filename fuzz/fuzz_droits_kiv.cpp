// Fuzz target: timetable-client rights blocks and school-life sets of any
// length, as stored records and users bases bring them: read, converted from
// each known version and adjusted to a level. Never a read past the end; the
// results have their fixed lengths, and a block written is read and written
// again unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "school/model/people/ConvertisseurDroitProfDeKIV.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const auto LNiveau = static_cast<TypeGenreAutorisation>(AOctets[0] % 4);
  // The rest, split in two arrays of their exact sizes (so that the
  // sanitizers see any read past either).
  const size_t LCoupure = ATaille > 1 ? AOctets[1] % ATaille : 0;
  const std::vector<uint8_t> LBloc(AOctets + 1, AOctets + ATaille);
  const std::vector<uint8_t> LPremier(AOctets + 1, AOctets + 1 + (LCoupure > 0 ? LCoupure - 1 : 0));
  const std::vector<uint8_t> LSecond(AOctets + 1 + LPremier.size(), AOctets + ATaille);

  TypeDroitsKIV d;
  LireDroitsKIV(d, LNiveau, LBloc);
  const std::vector<uint8_t> LEcrit = EcrireDroitsKIV(d, LNiveau);
  if (LEcrit.size() != CTailleDroitsKIV) std::abort();
  TypeDroitsKIV e;
  LireDroitsKIV(e, LNiveau, LEcrit);
  if (EcrireDroitsKIV(e, LNiveau) != LEcrit) std::abort();

  auto c = Nouveau<TConvertisseurDroitProfDeKIV>();
  for (uint32_t v : {CVersionDroitsKIV22_0_0, CVersionDroitsKIV22_0_1, CVersionDroitsKIV24_0_0})
    if (c->ConvertirDroits(v, LBloc).size() != CTailleDroitsKIV) std::abort();
  if (c->ConvertirDroits(23u << 24, LBloc) != LBloc) std::abort();

  auto i = Nouveau<TInitialisationDroitBUDeSCO>();
  TypeDroitsGenreClientMetier g;
  g[GCM_KIV] = LPremier;
  g[GCM_VIESCOLAIRE] = LSecond;
  i->AjusterDroits(LNiveau, g);
  if (g[GCM_KIV].size() != CTailleDroitsKIV || g[GCM_VIESCOLAIRE].size() != CTailleEnsembleDroits)
    std::abort();
  for (auto f : {ConvertirDroitsSCOAvant3010, ConvertirDroitsSCOAvant3020,
                 ConvertirDroitsSCOAvant4001, ConvertirDroitsSCOAvant4002})
    if (f(LSecond).size() != CTailleEnsembleDroits) std::abort();
  return 0;
}
