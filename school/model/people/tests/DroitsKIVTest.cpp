// The timetable client's rights block and the teacher-rights converter: the
// level tables through golden bytes, normalisation, the stored forms at every
// length, the fixed adjustments and the conversions of older versions.
#include <gtest/gtest.h>

#include <string>

#include "school/model/people/ConvertisseurDroitProfDeKIV.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/settings/ParametresMonoposte.h"

namespace tessaron {

namespace droits_kiv_test {

using E = TypeEnsembleDroitsKIV;

E Ens(std::initializer_list<TypePlageDroits> APlages) {
  return EnsembleDePlages(APlages);
}

std::vector<uint8_t> Hex(const std::string& s) {
  std::vector<uint8_t> r;
  for (size_t i = 0; i + 1 < s.size(); i += 2)
    r.push_back(static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)));
  return r;
}

TypeDroitsKIV Lu(TypeGenreAutorisation ANiveau, const std::vector<uint8_t>& AOctets) {
  TypeDroitsKIV d;
  LireDroitsKIV(d, ANiveau, AOctets);
  return d;
}

TypeDroitsKIV Plein() {
  TypeDroitsKIV d;
  d.Droits1.set();
  d.Droits2.set();
  d.Nombre1 = 7;
  d.Nombre2 = 8;
  d.Nombre3 = 9;
  d.Nombre4 = 10;
  return d;
}

std::vector<uint8_t> Convertir(uint32_t AVersion, const std::vector<uint8_t>& AOctets) {
  return Nouveau<TConvertisseurDroitProfDeKIV>()->ConvertirDroits(AVersion, AOctets);
}

// Written independently of the code's range tables, from the level tables
// (defaults cut to what the level allows) and the initial teacher rights.
const char* const KDefautAdmin =
    "feffffffffffffffffffffffffc7ffffff7f00fffffffffffffffffffffffffffeffffffffffffffffffffffffff7f"
    "ff29dffffffc1f"
    "ffffffffffffffffffff34000000340000003400000034000000";
const char* const KDefautModif =
    "c6ffffffffff1ff8ffc0ffffc747fbffff0f00fffffffffffffffffffffffffffeffffffffffffff0f00ffffffff1f"
    "6028cffdfffc07"
    "ffffffffffffffffffff34000000340000003400000034000000";
const char* const KDefautConsult =
    "c6ffff1f00801f38f0c003000200f010c30800fdfefffffffffffffffffffffffe00008000c001c00f0001beffff1f"
    "0020c905e05c00"
    "c601fcf3ffffffffffff00000000010000000000000001000000";
const char* const KInitialProf =
    "46db121b00801f08f0c0030002005010c10800fcfcfffffffffffffffffffffffe000080000000000e00012a0a4010"
    "0060cb05005c00"
    "e6c103f0ffffffffffff00000000010000000000000001000000";

TEST(DroitsKIV, DefautsDeChaqueNiveauOctetPourOctet) {
  const struct {
    TypeGenreAutorisation Niveau;
    const char* Attendu;
  } LCas[] = {{GA_Admin, KDefautAdmin},
              {GA_Modif, KDefautModif},
              {GA_ModifRestreinte, KDefautModif},
              {GA_Consult, KDefautConsult}};
  for (const auto& c : LCas) {
    TypeDroitsKIV d;
    InitialiserDroitsKIV(d, c.Niveau);
    EXPECT_EQ(EcrireDroitsKIV(d, c.Niveau), Hex(c.Attendu)) << int(c.Niveau);
  }
  TypeDroitsKIV p;
  InitialiserDroitsProfKIV(p);
  EXPECT_EQ(EcrireDroitsKIV(p, GA_Modif), Hex(KInitialProf));
}

TEST(DroitsKIV, Normalisation) {
  const E KToujours1 = Ens({{162, 255}});
  const E KToujours2 = Ens({{204, 255}});
  for (auto n : {GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult}) {
    TypeDroitsKIV d;
    d.Nombre1 = 1;
    d.Nombre2 = 2;
    d.Nombre3 = 3;
    d.Nombre4 = 4;
    NormaliserDroitsKIV(d, n);
    EXPECT_EQ(d.Droits1, KToujours1) << int(n);
    EXPECT_EQ(d.Droits2, KToujours2) << int(n);
    EXPECT_EQ(std::tie(d.Nombre1, d.Nombre2, d.Nombre3, d.Nombre4), std::make_tuple(1, 2, 3, 4));
    // Right 0 never survives.
    TypeDroitsKIV p = Plein();
    NormaliserDroitsKIV(p, n);
    EXPECT_FALSE(p.Droits1.test(0) || p.Droits2.test(0));
  }
  TypeDroitsKIV m = Plein(), r = Plein(), a = Plein();
  NormaliserDroitsKIV(m, GA_Modif);
  NormaliserDroitsKIV(r, GA_ModifRestreinte);
  NormaliserDroitsKIV(a, GA_Admin);
  EXPECT_EQ(m, r);
  EXPECT_EQ(a.Droits1, Ens({{1, 106}, {110, 142}, {152, 255}}));
  // The reserved rights of the super-user are allowed at no level.
  TypeDroitsKIV s;
  InitialiserDroitsKIV(s, GA_Admin);
  const TypeDroitsKIV LDefaut = s;
  AjouterDroitsReservesKIV(s);
  EXPECT_TRUE(s.Droits1.test(108) && s.Droits2.test(141));
  NormaliserDroitsKIV(s, GA_Admin);
  EXPECT_EQ(s, LDefaut);
}

TEST(DroitsKIV, FormeAncienneDe72Octets) {
  TypeDroitsKIV d;
  InitialiserDroitsKIV(d, GA_Consult);
  std::vector<uint8_t> b = EcrireDroitsKIV(d, GA_Consult);
  b.resize(72);
  d = Lu(GA_Consult, b);
  EXPECT_EQ(std::tie(d.Nombre1, d.Nombre2, d.Nombre3, d.Nombre4), std::make_tuple(0, 1, 0, 1));
  EXPECT_EQ(EcrireDroitsKIV(d, GA_Consult), Hex(KDefautConsult));
}

// Every byte 0xFF: what a block of each length is read as. Only the bytes
// present count; no read past the end (the sanitizers watch).
TEST(DroitsKIV, LongueursQuelconques) {
  const struct {
    size_t Longueur;
    bool Droit7;      // byte 0
    bool Droit2_204;  // byte 57 of the second set, and the sets' fixed part
    int32_t Nombres[4];
  } LCas[] = {
      {0, false, true, {0, 0, 0, 0}},           {1, true, true, {0, 0, 0, 0}},
      {71, true, true, {-1, 0x00FFFFFF, 0, 0}}, {72, true, true, {-1, -1, -1, -1}},
      {73, true, true, {-1, -1, 0xFF, 0}},      {79, true, true, {-1, -1, -1, 0x00FFFFFF}},
      {80, true, true, {-1, -1, -1, -1}},       {81, true, true, {-1, -1, -1, -1}},
      {200, true, true, {-1, -1, -1, -1}},
  };
  for (const auto& c : LCas) {
    const TypeDroitsKIV d = Lu(GA_Admin, std::vector<uint8_t>(c.Longueur, 0xFF));
    EXPECT_EQ(d.Droits1.test(7), c.Droit7) << c.Longueur;
    EXPECT_EQ(d.Droits2.test(204), c.Droit2_204) << c.Longueur;
    EXPECT_EQ(d.Droits2.test(1), c.Longueur > 32) << c.Longueur;
    EXPECT_EQ(d.Nombre1, c.Nombres[0]) << c.Longueur;
    EXPECT_EQ(d.Nombre2, c.Nombres[1]) << c.Longueur;
    EXPECT_EQ(d.Nombre3, c.Nombres[2]) << c.Longueur;
    EXPECT_EQ(d.Nombre4, c.Nombres[3]) << c.Longueur;
  }
}

TEST(DroitsKIV, EnsembleEnOctets) {
  const E s = Ens({{0, 0}, {9, 9}, {255, 255}});
  const std::vector<uint8_t> o = EnsembleVersOctets(s);
  ASSERT_EQ(o.size(), 32u);
  EXPECT_EQ(o[0], 0x01);
  EXPECT_EQ(o[1], 0x02);
  EXPECT_EQ(o[31], 0x80);
  EXPECT_EQ(OctetsVersEnsemble(o), s);
  std::vector<uint8_t> c = o;
  c.push_back(0xFF);
  EXPECT_EQ(OctetsVersEnsemble(c), s);
  EXPECT_EQ(OctetsVersEnsemble(std::vector<uint8_t>{0x02}), Ens({{1, 1}}));
}

TEST(DroitsKIV, RetraitsFixes) {
  TypeDroitsKIV d = Plein();
  RetirerDroitsFixesAKIV(d);
  EXPECT_EQ(~d.Droits2, Ens({{146, 146}}));
  d = Plein();
  RetirerDroitsFixesBKIV(d);
  EXPECT_EQ(~d.Droits2, Ens({{52, 61}, {147, 149}, {188, 188}}));
  d = Plein();
  RetirerDroitsGestionUtilisateursKIV(d, false);
  EXPECT_EQ(d, Plein());
  RetirerDroitsGestionUtilisateursKIV(d, true);
  EXPECT_EQ(~d.Droits2, Ens({{130, 139}, {165, 165}}));
  EXPECT_TRUE(d.Droits1.all());
}

// One switch off at a time, the others on, on a full block: what goes.
TEST(DroitsKIV, RestreindreParOptions) {
  const struct {
    int Octet;
    E Moins1, Moins2;
  } LCas[] = {
      {0, {}, Ens({{46, 48}})},
      {1, {}, Ens({{31, 31}})},
      {2, {}, {}},
      {3, Ens({{22, 22}, {52, 52}}), {}},
      {4, Ens({{19, 21}}), {}},
      {6, Ens({{117, 119}}), {}},
      {7, {}, Ens({{90, 92}, {95, 95}, {99, 99}, {106, 106}, {114, 114}})},
      {8, {}, Ens({{1, 7}})},
      {20, {}, Ens({{142, 144}, {181, 181}, {190, 193}})},
      {21, Ens({{16, 16}, {19, 19}, {135, 135}}), {}},
      {22, Ens({{61, 61}, {129, 129}, {152, 152}}), {}},
      {23, {}, Ens({{63, 64}, {158, 159}, {198, 201}})},
      {24, {}, Ens({{101, 104}})},
      {5, Ens({{116, 127}}), Ens({{82, 116}, {166, 167}, {170, 170}, {177, 179}, {182, 187}})},
  };
  for (const auto& c : LCas) {
    TypeDroitsModeMonoposte o;
    o.Droits.fill(true);
    o.Valeur1 = 52;
    o.Valeur2 = 3;
    o.Droits[static_cast<size_t>(c.Octet <= 8 ? c.Octet : c.Octet - 11)] = false;
    TypeDroitsKIV d = Plein();
    RestreindreDroitsParOptionsKIV(d, o);
    EXPECT_EQ(~d.Droits1, c.Moins1) << c.Octet;
    EXPECT_EQ(~d.Droits2, c.Moins2) << c.Octet;
    EXPECT_EQ(d.Nombre3, 9);
    EXPECT_EQ(d.Nombre4, 10);
    // Byte 5 off: both first numbers 0 whatever the options say; on with a
    // number at 52: right 94 and the numbers stay.
    EXPECT_EQ(d.Nombre1, c.Octet == 5 ? 0 : 7) << c.Octet;
    EXPECT_EQ(d.Nombre2, c.Octet == 5 ? 0 : 8) << c.Octet;
  }
  // Byte 5 on, neither number at 52: right 94 gives way to the options'
  // numbers.
  TypeDroitsModeMonoposte o;
  o.Droits.fill(true);
  o.Valeur1 = 4;
  o.Valeur2 = 51;
  TypeDroitsKIV d = Plein();
  RestreindreDroitsParOptionsKIV(d, o);
  EXPECT_EQ(~d.Droits2, Ens({{94, 94}}));
  EXPECT_EQ(std::tie(d.Nombre1, d.Nombre2, d.Nombre3, d.Nombre4), std::make_tuple(4, 51, 9, 10));
}

TEST(ConvertisseurDroitProfDeKIV, DroitsInitiauxSansEgardALOrigine) {
  auto c = Nouveau<TConvertisseurDroitProfDeKIV>();
  for (auto o : {OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2})
    EXPECT_EQ(c->DroitsParDefaut(o), Hex(KInitialProf)) << int(o);
}

TEST(ConvertisseurDroitProfDeKIV, VersionsInconnuesInchangees) {
  const std::vector<uint8_t> LAnciens(72, 0xA5);
  const std::vector<uint8_t> LCourts{1, 2, 3};
  for (uint32_t v : {23u << 24, 22u << 24 | 1u << 8 | 1u, 24u << 24 | 1u, 0u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Convertir(v, LAnciens), LAnciens) << v;
    EXPECT_EQ(Convertir(v, LCourts), LCourts) << v;
    EXPECT_TRUE(Convertir(v, {}).empty()) << v;
  }
}

TEST(ConvertisseurDroitProfDeKIV, Etape24_0_0) {
  // Empty sets: what the step adds, and Nombre3 cleared (no right 180).
  TypeDroitsKIV v;
  v.Nombre1 = 5;
  v.Nombre2 = 6;
  v.Nombre3 = 7;
  v.Nombre4 = 8;
  const TypeDroitsKIV d =
      Lu(GA_Modif, Convertir(CVersionDroitsKIV24_0_0, EcrireDroitsKIV(v, GA_Modif)));
  EXPECT_EQ(d.Droits1, Ens({{155, 155}, {162, 255}}));
  EXPECT_EQ(d.Droits2, Ens({{142, 144}, {164, 164}, {181, 181}, {190, 193}, {204, 255}}));
  EXPECT_EQ(std::tie(d.Nombre1, d.Nombre2, d.Nombre3, d.Nombre4), std::make_tuple(5, 6, 0, 8));

  // The initial teacher rights lose 135, 156, 157 and 159 of the first set.
  TypeDroitsKIV p;
  InitialiserDroitsProfKIV(p);
  TypeDroitsKIV q = Lu(GA_Modif, Convertir(CVersionDroitsKIV24_0_0, Hex(KInitialProf)));
  EXPECT_EQ(p.Droits1 & ~q.Droits1, Ens({{135, 135}, {156, 157}, {159, 159}}));
  q.Droits1 |= Ens({{135, 135}, {156, 157}, {159, 159}});
  EXPECT_EQ(q, p);

  // The rights that follow others: 61 brings 156, 157, 159; 65 brings 160;
  // 168 and 169 become 202 and 203; 99 and 68 were never allowed.
  TypeDroitsKIV s;
  s.Droits1 = Ens({{61, 61}, {65, 65}, {99, 99}, {16, 18}});
  s.Droits2 =
      Ens({{64, 64}, {57, 57}, {152, 152}, {159, 159}, {168, 169}, {180, 180}, {24, 25}, {68, 68}});
  s.Nombre3 = 4;
  const TypeDroitsKIV r =
      Lu(GA_Modif, Convertir(CVersionDroitsKIV24_0_0, EcrireDroitsKIV(s, GA_Modif)));
  EXPECT_EQ(r.Droits1, Ens({{17, 17}, {65, 65}, {155, 157}, {159, 160}, {162, 255}}));
  EXPECT_EQ(r.Droits2, Ens({{57, 57},
                            {62, 62},
                            {64, 64},
                            {142, 144},
                            {152, 152},
                            {157, 157},
                            {159, 159},
                            {164, 164},
                            {180, 181},
                            {188, 255}}));
  EXPECT_EQ(r.Nombre3, 4);
}

TEST(ConvertisseurDroitProfDeKIV, Etape22_0_1) {
  // 22.0.0 reads and writes before the same steps as 22.0.1.
  for (const std::vector<uint8_t>& b :
       {Hex(KInitialProf), Hex(KDefautModif), std::vector<uint8_t>(72, 0x5A),
        std::vector<uint8_t>(80, 0xC3), std::vector<uint8_t>{}})
    EXPECT_EQ(Convertir(CVersionDroitsKIV22_0_0, b), Convertir(CVersionDroitsKIV22_0_1, b));
  // Without 162 of the second set, 80 and 81 go; without 142, 181; without
  // 89, 182..187 (with it, only 185); 168 brings 169 (then 203 in 24.0.0).
  // Read as GA_Modif, 162 of the second set is allowed and kept here.
  TypeDroitsKIV s;
  s.Droits2 = Ens({{80, 81}, {182, 187}, {168, 168}});
  TypeDroitsKIV r = Lu(GA_Modif, Convertir(CVersionDroitsKIV22_0_1, EcrireDroitsKIV(s, GA_Modif)));
  EXPECT_FALSE(r.Droits2.test(80) || r.Droits2.test(81));
  EXPECT_EQ(r.Droits2 & Ens({{182, 187}}), E());
  EXPECT_TRUE(r.Droits2.test(202) && r.Droits2.test(203));
  s.Droits2 = Ens({{80, 81}, {89, 89}, {162, 162}, {182, 187}});
  r = Lu(GA_Modif, Convertir(CVersionDroitsKIV22_0_1, EcrireDroitsKIV(s, GA_Modif)));
  EXPECT_TRUE(r.Droits2.test(80) && r.Droits2.test(81));
  EXPECT_EQ(r.Droits2 & Ens({{182, 187}}), Ens({{182, 184}, {186, 187}}));
}

}  // namespace droits_kiv_test

}  // namespace tessaron
