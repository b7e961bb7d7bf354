// The timetable client's rights block: the level tables, the stored forms
// and the fixed adjustments.
#include "school/model/people/DroitsKIV.h"

#include <algorithm>
#include <array>

#include "school/model/settings/ParametresMonoposte.h"

namespace tessaron {

namespace {

using P = TypePlageDroits;

// What each level may hold. GA_Modif and GA_ModifRestreinte share theirs.
constexpr P KIVAutorisesAdmin1[] = {{1, 106}, {110, 142}, {152, 161}};
// The allowed tables stop at 161 in the first set and at 203 or below in the second; what lies
// above is put back by KIVToujours1 and KIVToujours2. The holes count as well: a right missing
// here, such as 119 or 141, is cut from an administrator at each normalisation.
constexpr P KIVAutorisesAdmin2[] = {{1, 118},   {120, 128}, {131, 131}, {133, 133},
                                    {136, 140}, {142, 159}, {162, 172}, {176, 203}};
constexpr P KIVAutorisesModif1[] = {{1, 2},     {6, 52},    {59, 71},  {78, 98},
                                    {100, 106}, {110, 139}, {152, 161}};
constexpr P KIVAutorisesModif2[] = {{1, 67},    {69, 118},  {120, 127}, {131, 131}, {133, 134},
                                    {136, 140}, {142, 144}, {146, 159}, {162, 170}, {176, 203}};
constexpr P KIVAutorisesConsult1[] = {{1, 2},     {6, 28},    {47, 52},   {59, 61},   {68, 71},
                                      {78, 81},   {97, 97},   {116, 119}, {124, 124}, {128, 129},
                                      {134, 135}, {139, 139}, {152, 152}, {154, 159}, {161, 161}};
constexpr P KIVAutorisesConsult2[] = {{1, 7},     {31, 31},   {46, 48},   {62, 67},   {80, 80},
                                      {89, 116},  {132, 133}, {135, 136}, {138, 139}, {142, 144},
                                      {146, 146}, {157, 159}, {162, 164}, {166, 166}, {177, 178},
                                      {181, 184}, {190, 201}};

// The defaults of each level.
constexpr P KIVDefautAdmin1[] = {{1, 106}, {110, 142}, {152, 255}};
// Each default table lies within the allowed table of its level plus the tail every level holds,
// so normalising a freshly initialised block changes nothing. A default added outside the allowed
// table would vanish at the first read or write.
constexpr P KIVDefautAdmin2[] = {{1, 118},   {120, 128}, {131, 131}, {133, 133},
                                 {136, 140}, {142, 159}, {162, 172}, {176, 255}};
constexpr P KIVDefautModif1[] = {{1, 2},     {6, 52},    {59, 71},   {78, 98},  {102, 106},
                                 {110, 110}, {112, 113}, {115, 139}, {152, 255}};
constexpr P KIVDefautModif2[] = {{1, 67},    {80, 116},  {125, 126}, {131, 131}, {133, 133},
                                 {136, 139}, {142, 144}, {146, 159}, {162, 170}, {176, 255}};
constexpr P KIVDefautConsult1[] = {{1, 2},     {6, 28},    {47, 52},   {59, 61},   {68, 71},
                                   {78, 81},   {97, 97},   {116, 119}, {124, 124}, {128, 129},
                                   {134, 135}, {139, 139}, {152, 152}, {154, 159}, {161, 255}};
// Right 94 is left out although the level allows it, while the defaults of the other levels hold
// it. GetLimitesSemaines therefore answers this level's numbers, 0 and 1, instead of 52 weeks.
constexpr P KIVDefautConsult2[] = {{1, 7},     {31, 31},   {46, 48},   {62, 67},   {80, 80},
                                   {89, 93},   {95, 116},  {133, 133}, {136, 136}, {139, 139},
                                   {142, 144}, {146, 146}, {157, 159}, {162, 164}, {166, 166},
                                   {177, 178}, {182, 184}, {194, 201}, {204, 255}};

// The initial rights of a teacher-authorisation record.
constexpr P KIVProf1[] = {{1, 2},     {6, 6},     {8, 9},     {11, 12},   {14, 15},   {17, 17},
                          {20, 20},   {24, 25},   {27, 28},   {47, 52},   {59, 59},   {68, 71},
                          {78, 81},   {97, 97},   {116, 116}, {118, 118}, {124, 124}, {128, 128},
                          {134, 135}, {139, 139}, {154, 159}, {162, 255}};
// All these rights pass the GA_Modif tables. Under GA_Consult, rights 134 and 137 would be cut, so
// the level given to a later normalisation decides what the record keeps.
constexpr P KIVProf2[] = {{1, 7},     {31, 31},   {65, 67},   {80, 80},   {89, 89},   {91, 91},
                          {93, 93},   {97, 97},   {99, 99},   {110, 110}, {116, 116}, {133, 134},
                          {136, 137}, {139, 139}, {142, 144}, {146, 146}, {162, 164}, {166, 166},
                          {177, 178}, {181, 184}, {190, 193}, {204, 255}};

// Held after every normalisation, whatever the level.
constexpr P KIVToujours1[] = {{162, 255}};
constexpr P KIVToujours2[] = {{204, 255}};

// Views on the constant tables above, nothing copied. Nombre1 also starts the third number of a
// block and Nombre2 the fourth.
struct TypeTablesNiveauKIV {
  std::span<const P> Autorises1, Autorises2, Defaut1, Defaut2;
  int32_t Nombre1, Nombre2;
};

const TypeTablesNiveauKIV& TablesNiveauKIV(TypeGenreAutorisation ANiveau) {
  static const TypeTablesNiveauKIV LAdmin{
      KIVAutorisesAdmin1, KIVAutorisesAdmin2, KIVDefautAdmin1, KIVDefautAdmin2, 52, 52};
  static const TypeTablesNiveauKIV LModif{
      KIVAutorisesModif1, KIVAutorisesModif2, KIVDefautModif1, KIVDefautModif2, 52, 52};
  static const TypeTablesNiveauKIV LConsult{
      KIVAutorisesConsult1, KIVAutorisesConsult2, KIVDefautConsult1, KIVDefautConsult2, 0, 1};
  switch (ANiveau) {
    case GA_Admin:
      return LAdmin;
    case GA_Consult:
      return LConsult;
    // Serves GA_Modif and GA_ModifRestreinte, and also any value not listed above: a new level
    // would silently take these tables until it gets its own case.
    default:
      return LModif;
  }
}

// Clears by mask: rights outside the ranges keep their state, and a right already absent is no
// error. In the calls the outer braces are the list and the inner ones a range.
void RetirerPlagesKIV(TypeEnsembleDroitsKIV& AEnsemble, std::initializer_list<P> APlages) {
  AEnsemble &= ~EnsembleDePlages(APlages);
}

TypeEnsembleDroitsKIV LireEnsembleKIV(std::span<const uint8_t> AOctets) {
  TypeEnsembleDroitsKIV r;
  // The cap at 32 bytes keeps i below 256, as bitset::set throws beyond its size. Example: the
  // value 4 in byte 1 gives i = 10, so right 10.
  const size_t n = std::min(AOctets.size(), CTailleEnsembleDroits);
  for (size_t i = 0; i < n * 8; ++i)
    if (AOctets[i / 8] & (1u << (i % 8))) r.set(i);
  return r;
}

// Only raises bits, never clears one: the caller must hand over 32 bytes already set to zero.
void EcrireEnsembleKIV(const TypeEnsembleDroitsKIV& AEnsemble, uint8_t* AOctets) {
  for (size_t i = 0; i < AEnsemble.size(); ++i)
    if (AEnsemble.test(i)) AOctets[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
}

// Each byte is widened to unsigned before its shift, since a high byte of 128 or more shifted by
// 24 as a signed int would overflow. The bytes 52, 0, 0, 0 give 52 on any host; four bytes of 255
// give -1.
int32_t LireNombreKIV(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                              uint32_t{p[3]} << 24);
}

void EcrireNombreKIV(int32_t ANombre, uint8_t* p) {
  const auto v = static_cast<uint32_t>(ANombre);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TypeEnsembleDroitsKIV EnsembleDePlages(std::span<const TypePlageDroits> APlages) {
  TypeEnsembleDroitsKIV r;
  // The counter is wider than the bounds on purpose: with a uint8_t, a range ending at 255 would
  // wrap to 0 and never end. Overlapping ranges do no harm, and one with Debut above Fin adds
  // nothing.
  for (const TypePlageDroits& p : APlages)
    for (unsigned n = p.Debut; n <= p.Fin; ++n) r.set(n);
  return r;
}

TypeEnsembleDroitsKIV EnsembleDePlages(std::initializer_list<TypePlageDroits> APlages) {
  return EnsembleDePlages(std::span<const TypePlageDroits>(APlages.begin(), APlages.size()));
}

void ViderDroitsKIV(TypeDroitsKIV& ADroits) {
  ADroits = TypeDroitsKIV();
}

void InitialiserDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau) {
  const TypeTablesNiveauKIV& t = TablesNiveauKIV(ANiveau);
  ADroits.Droits1 = EnsembleDePlages(t.Defaut1);
  ADroits.Droits2 = EnsembleDePlages(t.Defaut2);
  // The second pair starts equal to the first: GA_Admin gives 52, 52, 52, 52 and GA_Consult gives
  // 0, 1, 0, 1.
  ADroits.Nombre1 = ADroits.Nombre3 = t.Nombre1;
  ADroits.Nombre2 = ADroits.Nombre4 = t.Nombre2;
}

void InitialiserDroitsProfKIV(TypeDroitsKIV& ADroits) {
  ADroits.Droits1 = EnsembleDePlages(KIVProf1);
  ADroits.Droits2 = EnsembleDePlages(KIVProf2);
  ADroits.Nombre1 = ADroits.Nombre3 = 0;
  ADroits.Nombre2 = ADroits.Nombre4 = 1;
}

void NormaliserDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau) {
  const TypeTablesNiveauKIV& t = TablesNiveauKIV(ANiveau);
  // The cut comes before the addition. The other way round, the allowed tables, which stop at 161
  // and 203, would strip the rights just added.
  ADroits.Droits1 =
      (ADroits.Droits1 & EnsembleDePlages(t.Autorises1)) | EnsembleDePlages(KIVToujours1);
  ADroits.Droits2 =
      (ADroits.Droits2 & EnsembleDePlages(t.Autorises2)) | EnsembleDePlages(KIVToujours2);
}

void LireDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau,
                   std::span<const uint8_t> AOctets) {
  // A block of any other length than the two stored ones is read as far as
  // it goes: the missing bytes count as zero, the extra ones are ignored.
  std::array<uint8_t, CTailleDroitsKIV> b{};
  // The copy into a zeroed block of full size lets the fixed offsets below be read whatever the
  // length received, an empty array included.
  std::copy_n(AOctets.begin(), std::min(AOctets.size(), b.size()), b.begin());
  ADroits.Droits1 = LireEnsembleKIV(std::span(b).subspan(0, CTailleEnsembleDroits));
  ADroits.Droits2 =
      LireEnsembleKIV(std::span(b).subspan(CTailleEnsembleDroits, CTailleEnsembleDroits));
  ADroits.Nombre1 = LireNombreKIV(&b[64]);
  ADroits.Nombre2 = LireNombreKIV(&b[68]);
  // Judged on the length received, not on b, which is always 80 bytes. Without this case an older
  // block would read 0 for the last two numbers, and GetLimitesSemaines would take those as limits
  // of 0 weeks.
  const bool LAncienne = AOctets.size() == CTailleDroitsKIVAncienne;
  ADroits.Nombre3 = LAncienne ? ADroits.Nombre1 : LireNombreKIV(&b[72]);
  ADroits.Nombre4 = LAncienne ? ADroits.Nombre2 : LireNombreKIV(&b[76]);
  NormaliserDroitsKIV(ADroits, ANiveau);
}

std::vector<uint8_t> EcrireDroitsKIV(TypeDroitsKIV& ADroits, TypeGenreAutorisation ANiveau) {
  NormaliserDroitsKIV(ADroits, ANiveau);
  // The zero fill is required, as EcrireEnsembleKIV only raises bits. The offsets mirror those of
  // LireDroitsKIV, so an older block that is read and written back grows to 80 bytes.
  std::vector<uint8_t> r(CTailleDroitsKIV, 0);
  EcrireEnsembleKIV(ADroits.Droits1, &r[0]);
  EcrireEnsembleKIV(ADroits.Droits2, &r[32]);
  EcrireNombreKIV(ADroits.Nombre1, &r[64]);
  EcrireNombreKIV(ADroits.Nombre2, &r[68]);
  EcrireNombreKIV(ADroits.Nombre3, &r[72]);
  EcrireNombreKIV(ADroits.Nombre4, &r[76]);
  return r;
}

// These ranges fall in holes of the administrator tables, so this must come after the last
// normalisation, EcrireDroitsKIV included.
void AjouterDroitsReservesKIV(TypeDroitsKIV& ADroits) {
  ADroits.Droits1 |= EnsembleDePlages({{107, 109}});
  ADroits.Droits2 |=
      EnsembleDePlages({{119, 119}, {129, 130}, {132, 132}, {135, 135}, {141, 141}, {160, 161}});
}

// The flag behind functional right 101 of the rights object.
void RetirerDroitsFixesAKIV(TypeDroitsKIV& ADroits) {
  ADroits.Droits2.reset(146);
}

// In the kind table these flags carry the creation, change and deletion of kinds 95 to 100 and
// 106. Their consultation flags (63, 158, 198 to 201) stay, which leaves those kinds readable.
void RetirerDroitsFixesBKIV(TypeDroitsKIV& ADroits) {
  RetirerPlagesKIV(ADroits.Droits2, {{52, 61}, {147, 149}, {188, 188}});
}

void RetirerDroitsGestionUtilisateursKIV(TypeDroitsKIV& ADroits, bool ARetirer) {
  if (ARetirer) RetirerPlagesKIV(ADroits.Droits2, {{130, 139}, {165, 165}});
}

void RestreindreDroitsParOptionsKIV(TypeDroitsKIV& ADroits,
                                    const TypeDroitsModeMonoposte& AOptions) {
  // The switch at byte n of the 28-byte record.
  const auto o = [&AOptions](int n) {
    // Bytes 9 to 19 hold no switch, so the later ones are shifted by 11: byte 20 is Droits[9],
    // byte 24 is Droits[13]. Call it with 0 to 8 or 20 to 24 only; 9 or 10 would give a negative
    // index.
    return AOptions.Droits[static_cast<size_t>(n <= 8 ? n : n - 11)];
  };
  auto& d1 = ADroits.Droits1;
  auto& d2 = ADroits.Droits2;
  if (!o(0)) RetirerPlagesKIV(d2, {{46, 48}});
  if (!o(1)) d2.reset(31);
  if (!o(8)) RetirerPlagesKIV(d2, {{1, 7}});
  if (!o(20)) RetirerPlagesKIV(d2, {{142, 144}, {181, 181}, {190, 193}});
  if (!o(23)) RetirerPlagesKIV(d2, {{63, 64}, {158, 159}, {198, 201}});
  // The master switch of this group: when it is off, the ranges cut below already cover those of
  // switches 6, 7 and 24, which are then not looked at.
  if (o(5)) {
    if (!o(6)) RetirerPlagesKIV(d1, {{117, 119}});
    if (!o(7)) RetirerPlagesKIV(d2, {{90, 92}, {95, 95}, {99, 99}, {106, 106}, {114, 114}});
    if (!o(24)) RetirerPlagesKIV(d2, {{101, 104}});
    const auto v1 = static_cast<int32_t>(AOptions.Valeur1);
    const auto v2 = static_cast<int32_t>(AOptions.Valeur2);
    // Right 94 lifts the limits held in Nombre1 and Nombre2, so it must go for the option's values
    // to count. With 94 held and values 4 and 2, the block loses 94 and gets 4 and 2. A value of
    // 52 on either side leaves all as it was, and a block without 94 keeps its own numbers.
    if (d2.test(94) && v1 != 52 && v2 != 52) {
      d2.reset(94);
      ADroits.Nombre1 = v1;
      ADroits.Nombre2 = v2;
    }
  } else {
    RetirerPlagesKIV(d2, {{82, 116}, {166, 167}, {170, 170}, {177, 179}, {182, 187}});
    RetirerPlagesKIV(d1, {{116, 127}});
    // Right 94 went with the range 82 to 116, so these zeros take effect as limits of 0 weeks.
    ADroits.Nombre1 = 0;
    ADroits.Nombre2 = 0;
  }
  if (!o(3)) RetirerPlagesKIV(d1, {{22, 22}, {52, 52}});
  if (!o(4)) RetirerPlagesKIV(d1, {{19, 21}});
  if (!o(21)) RetirerPlagesKIV(d1, {{16, 16}, {19, 19}, {135, 135}});
  if (!o(22)) RetirerPlagesKIV(d1, {{61, 61}, {129, 129}, {152, 152}});
}

std::vector<uint8_t> EnsembleVersOctets(const TypeEnsembleDroitsKIV& AEnsemble) {
  std::vector<uint8_t> r(CTailleEnsembleDroits, 0);
  EcrireEnsembleKIV(AEnsemble, r.data());
  return r;
}

TypeEnsembleDroitsKIV OctetsVersEnsemble(std::span<const uint8_t> AOctets) {
  return LireEnsembleKIV(AOctets);
}

}  // namespace tessaron
