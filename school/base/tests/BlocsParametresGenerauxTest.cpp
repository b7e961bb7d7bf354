// The layouts of the general parameter blocks of the school base: each block
// written byte for byte, read back into another base equal to what was
// written, the older "SIT" layout without weekly maxima, and a truncated
// block failing its read.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"

namespace tessaron {
namespace test_blocs_parametres_generaux {

using Octets = std::vector<uint8_t>;

// Little-endian bytes of a 32-bit value, and of a tag or string.
void Ajouter32(Octets& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void AjouterTexte(Octets& o, const char* t) {
  const std::string s(t);
  Ajouter32(o, static_cast<uint32_t>(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}

// A school base and its stored base at a given file version.
struct TCote {
  TBaseScoEssai Sco;
  IPtr<TNetBase> Base = Nouveau<TNetBase>(0, nullptr, 0, nullptr, nullptr);
  explicit TCote(const TypeVersion& AVersion) { Base->SetVersion(AVersion, false); }
};

// The block of rank ARang of the table over ACote's set.
struct TBloc {
  TNetParametresBase* Bloc;
  TBloc(TCote& ACote, int32_t ARang)
      : Bloc(CreerBlocParametresNebrix(ARang, ACote.Base.get(), &*ACote.Sco)) {}
  ~TBloc() { Bloc->Detruire(); }
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  Octets Ecrire() const {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Ecrire(f.get());
    return LFlux.Octets();
  }
  // Reads AOctets; the bytes left unread.
  int64_t Lire(const Octets& AOctets) const {
    TMemoryStream LFlux(AOctets);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Lire(f.get());
    return LFlux.Restant();
  }
};

// Calculator settings of distinct values, and their fields (ALegacy: the
// layout before [24], without the two-day incompatibility).
void ReglerCalc(TBaseXiSco* b) {
  auto* p = b->ParametresCalculateur();
  for (int32_t i = 0; i < 11; ++i) p->SetOptionsCalcul(static_cast<TypeGenreOption>(i), i + 1);
  for (int32_t i = 1; i <= KNombreCriteresMultiCalcul; ++i) {
    p->SetBornesMultiCalculDebut(i, 10 * i + 1);
    p->SetBornesMultiCalculFin(i, 10 * i + 2);
    p->SetBornesMultiCalculPas(i, 10 * i + 3);
  }
  p->SetRegrouperAutourDemiPension(true);
  p->SetOptionsCalculQuinzaines({oqMaxHoraireMatiereStrictChaqueQuinzaine});
  p->SetInfosPoidsLimiteMatin(5);
  p->SetInfosPoidsLimiteJournee(6);
  p->SetInfosPoidsLimiteApMidi(-7);
  p->SetJourneesAIgnorer(0x41);
  p->SetRepartitionServicesDP(false);
  p->SetRegroupementRencontres({rrProfs});
  p->SetMaxContraintesParRessource(12);
  for (int32_t i = 0; i < KNombreAssouplissements; ++i) {
    const auto g = static_cast<TypeGenreAssouplissement>(i);
    p->SetAssouplissementActif(g, i % 2 == 1);
    p->SetAssouplissementNbViolations(g, i);
    p->SetAssouplissementSeuil1(g, 100 + i);
    p->SetAssouplissementSeuil2(g, 200 + i);
  }
  p->SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(5));
  p->SetViolationsActives(true);
  p->SetEtalerCoursSurSemaineOptim(false);
  p->SetAutoriserDepassementSeuils(true);
  const TypeChoixOptim LChoix[2][3] = {{tcoIsoles, tcoAucun, tcoTrous},
                                       {tcoTrous, tcoDJLibres, tcoIsoles}};
  for (int32_t t = 0; t < 2; ++t)
    for (int32_t o = 1; o <= 3; ++o)
      p->SetChoixOptim(static_cast<TypeTypeOptim>(t), o, LChoix[t][o - 1]);
  p->SetIncompatibiliteMatiere2jours(true);
}

void ChampsCalc(Octets& o, bool ALegacy) {
  for (uint32_t i = 0; i < 11; ++i) Ajouter32(o, i + 1);
  for (uint32_t i = 1; i <= 9; ++i)
    Ajouter32(o, 10 * i + 1), Ajouter32(o, 10 * i + 2), Ajouter32(o, 10 * i + 3);
  o.push_back(1);
  Ajouter32(o, 2);  // bit 1: oqMaxHoraireMatiereStrictChaqueQuinzaine
  if (ALegacy) Ajouter32(o, 0xDEADBEEFu);
  Ajouter32(o, 5), Ajouter32(o, 6), Ajouter32(o, static_cast<uint32_t>(-7));
  Ajouter32(o, 0x41);
  o.push_back(0);
  Ajouter32(o, 1);  // rrProfs
  Ajouter32(o, 12);
  for (uint32_t i = 0; i < 11; ++i) {
    o.push_back(i % 2 == 1 ? 1 : 0);
    for (uint32_t v : {i, 100 + i, 200 + i}) {
      if (ALegacy)
        o.push_back(static_cast<uint8_t>(v));
      else
        Ajouter32(o, v);
    }
  }
  Ajouter32(o, 5), Ajouter32(o, 0);  // 64-bit mask
  o.push_back(1), o.push_back(0), o.push_back(1);
  for (int c : {2, 3, 1, 1, 0, 2}) o.push_back(static_cast<uint8_t>(c));
  if (!ALegacy) o.push_back(1);
}

int32_t Rang(const char16_t* AEtiquette) {
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i)
    if (UString(CBlocsParametresNebrix[i].Etiquette) == AEtiquette) return i;
  return -1;
}

struct CasBloc {
  const char* Nom;
  const char16_t* Etiquette;
  std::function<void(TBaseXiSco*)> Regler;
  std::function<void(Octets&)> Champs;  // the expected fields after the tag
};

std::vector<CasBloc> CasBlocs() {
  return {
      {"LIBL", u"LIBL",
       [](TBaseXiSco* b) {
         b->ParametresLibelle()->SetLibelleSemaineA(u"Paire");
         b->ParametresLibelle()->SetLibelleSemaineB(u"Impé");
       },
       [](Octets& o) {
         AjouterTexte(o, "Paire");
         AjouterTexte(o, "Imp\xC3\xA9");
       }},
      {"CTCT", u"CTCT",
       [](TBaseXiSco* b) { b->ParametresContact()->SetIndicatifTelephonique(u"+44"); },
       [](Octets& o) { AjouterTexte(o, "+44"); }},
      {"SIT", u"SIT",
       [](TBaseXiSco* b) {
         auto* p = b->ParametresSite();
         p->SetGenreActivation(TypeGenreActivation::SurPauses);
         p->SetActivationPause(TypeGenrePauseSite::gpsPause1, true);
         p->SetPositionPause(TypeGenrePauseSite::gpsPause1, 1);
         p->SetActivationPause(TypeGenrePauseSite::gpsPause2, false);
         p->SetPositionPause(TypeGenrePauseSite::gpsPause2, 4);
         p->SetActivationPause(TypeGenrePauseSite::gpsPause3, true);
         p->SetPositionPause(TypeGenrePauseSite::gpsPause3, 7);
         p->SetMaxChangements(TypeGenreRessourceSite::grsProfesseur, 2);
         p->SetMaxChangements(TypeGenreRessourceSite::grsEleve, 3);
         p->SetMaxChangementsHebdo(TypeGenreRessourceSite::grsProfesseur, 6);
         p->SetMaxChangementsHebdo(TypeGenreRessourceSite::grsEleve, -1);
       },
       [](Octets& o) {
         Ajouter32(o, 2);
         o.push_back(1), Ajouter32(o, 1);
         o.push_back(0), Ajouter32(o, 4);
         o.push_back(1), Ajouter32(o, 7);
         Ajouter32(o, 2), Ajouter32(o, 3);
         Ajouter32(o, 6), Ajouter32(o, 0xFFFFFFFFu);
       }},
      {"CALC", u"CALC", ReglerCalc, [](Octets& o) { ChampsCalc(o, false); }},
      {"STAT", u"STAT",
       [](TBaseXiSco* b) {
         b->ParametresStatistiques()->SetCompterTrousAutourDPProf(true);
         b->ParametresStatistiques()->SetCompterTrousAutourDPClasse(false);
       },
       [](Octets& o) { o.push_back(1), o.push_back(0); }},
  };
}

TEST(BlocsParametresGeneraux, OctetsEcritsEtRelusDansUneAutreBase) {
  for (const CasBloc& c : CasBlocs()) {
    SCOPED_TRACE(c.Nom);
    TCote w({24, 0, 5, 0});
    c.Regler(&*w.Sco);
    TBloc bw(w, Rang(c.Etiquette));
    Octets LAttendus;
    AjouterTexte(LAttendus, c.Nom);
    c.Champs(LAttendus);
    const Octets LEcrits = bw.Ecrire();
    EXPECT_EQ(LEcrits, LAttendus);

    // Another base's set, different before the read, writes the same bytes after.
    TCote r({24, 0, 5, 0});
    TBloc br(r, Rang(c.Etiquette));
    EXPECT_NE(br.Ecrire(), LEcrits);
    EXPECT_EQ(br.Lire(LEcrits), 0);
    EXPECT_EQ(br.Ecrire(), LEcrits);
  }
}

TEST(BlocsParametresGeneraux, SiteSansMaximaHebdomadairesAvant24) {
  struct Cas {
    TypeVersion Version;
    bool AvecHebdo;
  };
  const Cas LCas[] = {
      {{23, 0, 0, 0}, false}, {{23, 9, 9, 9}, false}, {{24}, true}, {{24, 0, 5, 0}, true}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros));
    Octets o;
    AjouterTexte(o, "SIT");
    Ajouter32(o, 1);
    for (int32_t i = 0; i < CNombrePausesSite; ++i) o.push_back(1), Ajouter32(o, 10u + i);
    Ajouter32(o, 4), Ajouter32(o, 5);
    if (c.AvecHebdo) Ajouter32(o, 8), Ajouter32(o, 9);
    TCote r(c.Version);
    r.Sco->ParametresSite()->SetMaxChangementsHebdo(TypeGenreRessourceSite::grsProfesseur, 50);
    TBloc b(r, Rang(u"SIT"));
    EXPECT_EQ(b.Lire(o), 0);
    const auto* p = r.Sco->ParametresSite();
    EXPECT_EQ(p->GetGenreActivation(), TypeGenreActivation::ToutMoment);
    EXPECT_TRUE(p->GetActivationPause(TypeGenrePauseSite::gpsPause3));
    EXPECT_EQ(p->GetPositionPause(TypeGenrePauseSite::gpsPause3), 12);
    EXPECT_EQ(p->GetMaxChangements(TypeGenreRessourceSite::grsEleve), 5);
    EXPECT_EQ(p->GetMaxChangementsHebdo(TypeGenreRessourceSite::grsProfesseur),
              c.AvecHebdo ? 8 : -1);
    EXPECT_EQ(p->GetMaxChangementsHebdo(TypeGenreRessourceSite::grsEleve), c.AvecHebdo ? 9 : -1);
  }
}

TEST(BlocsParametresGeneraux, CalculateurAvant24) {
  Octets LAvant24, LActuel;
  AjouterTexte(LAvant24, "CALC");
  ChampsCalc(LAvant24, true);
  AjouterTexte(LActuel, "CALC");
  ChampsCalc(LActuel, false);
  TCote r({23, 0, 0, 0});
  TBloc b(r, Rang(u"CALC"));
  auto* p = r.Sco->ParametresCalculateur();
  p->SetIncompatibiliteMatiere2jours(false);
  EXPECT_EQ(b.Lire(LAvant24), 0);
  EXPECT_EQ(p->GetAssouplissementSeuil2(aspJoursEcourtesGarantisClasse), 210);
  // Every field read as the current layout holds it, the absent one untouched.
  EXPECT_FALSE(p->GetIncompatibiliteMatiere2jours());
  p->SetIncompatibiliteMatiere2jours(true);
  EXPECT_EQ(b.Ecrire(), LActuel);
}

TEST(BlocsParametresGeneraux, ValeurHorsLimitesEchoue) {
  Octets o;
  AjouterTexte(o, "CALC");
  ChampsCalc(o, false);
  o[o.size() - 2] = 9;  // the last optimisation choice
  TCote r({24, 0, 5, 0});
  TBloc b(r, Rang(u"CALC"));
  EXPECT_THROW(b.Lire(o), ERangeError);
}

TEST(BlocsParametresGeneraux, BlocTronqueEchoue) {
  for (const CasBloc& c : CasBlocs()) {
    SCOPED_TRACE(c.Nom);
    Octets o;
    AjouterTexte(o, c.Nom);
    c.Champs(o);
    o.pop_back();
    TCote r({24, 0, 5, 0});
    TBloc b(r, Rang(c.Etiquette));
    EXPECT_ANY_THROW(b.Lire(o));
  }
}

TEST(BlocsParametresGeneraux, BlocSansJeu) {
  TCote w({24, 0, 5, 0});
  auto* b = CreerNonCompte<TNetParametresContact>(w.Base.get(), &*w.Sco, nullptr, u"CTCT");
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  EXPECT_THROW(b->Ecrire(f.get()), EInvalidOperation);
  b->Detruire();
}

}  // namespace test_blocs_parametres_generaux
}  // namespace tessaron
