// The export zip read back by unzip and libzip, and the automatic-export
// settings of the running application: a change reaches the parameter
// service only when a field differs, and whether the base goes to the
// hosted platform.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "essais/OutilsExternesEssai.h"
#include "essais/ZipEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/ImportExportMalvero.h"
#include "school/exchange/ParametresTachesAutoDeLApplicationSco.h"
#include "school/model/structure/TableSco_EtablissementBase.h"

namespace tessaron {
namespace {

class ExportZip : public essai::DossierEssai {};

// The archive is checked from two sides: unzip -t proves that an external tool accepts it and
// prints the entries in their stored order, while EntreesZip gives back each content by name.
TEST_F(ExportZip, TroisFluxDansLOrdreEtFluxEnFinAjouteEntier) {
  TExportMalvero z;
  TMemoryStream a, b, c;
  a.WriteBuffer("premier", 7);  // left at its end
  // 70000 bytes is more than a 16-bit length can hold (65535), so an entry cut or counted on two
  // bytes would show up in the comparison further down.
  const std::string LGros(70000, 'x');
  b.WriteBuffer(LGros.data(), int64_t(LGros.size()));
  // The three streams are handed over at different positions: a at its end, b in the middle, c
  // empty. The full contents are expected back, so AjouterDonnee must not depend on where the
  // caller left the stream.
  b.SetPosition(123);
  z.AjouterDonnee(u"KIV_MATIERE.XML", a);
  z.AjouterDonnee(u"dossier/KIV_CLASSE.DBF", b);
  z.AjouterDonnee(u"KIV_VIDE.XML", c);
  TMemoryStream& o = z.OutputStream();
  // OutputStream hands the archive over rewound, and a second call returns the same stream object.
  // Asking for it also ends the additions: the AjouterDonnee that follows must raise
  // EInvalidOperation, so a caller adds everything before its first call.
  EXPECT_EQ(o.GetPosition(), 0);
  EXPECT_EQ(&z.OutputStream(), &o);
  EXPECT_THROW(z.AjouterDonnee(u"tard", a), EInvalidOperation);
  Ecrire("e.zip", std::string(o.Octets().begin(), o.Octets().end()));
  const auto t = essai::LancerOutil({"unzip", "-t", Chemin("e.zip")}, Chemin());
  EXPECT_EQ(t.Code, 0) << t.Sortie;
  // find gives npos, the largest size_t, for a missing name. With p1 < p2 < p3 and p3 different
  // from npos, all three names are therefore present, and in the order in which they were added.
  const size_t p1 = t.Sortie.find("KIV_MATIERE.XML"), p2 = t.Sortie.find("dossier/KIV_CLASSE.DBF"),
               p3 = t.Sortie.find("KIV_VIDE.XML");
  EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 != std::string::npos) << t.Sortie;
  const auto e = essai::EntreesZip(Chemin("e.zip"));
  EXPECT_EQ(e.at("KIV_MATIERE.XML"), "premier");
  EXPECT_EQ(e.at("dossier/KIV_CLASSE.DBF"), LGros);
  EXPECT_EQ(e.at("KIV_VIDE.XML"), "");
}

// The calls the parameter service received.
class TServiceParametresEssai : public TObjetInterfacable,
                                public virtual IServiceParametresTachesAuto {
 public:
  TS_CLASSE(TServiceParametresEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceParametresTachesAuto)
  TServiceParametresEssai() : TObjetInterfacable(true) {}
  // The flags are written without separators, so the expected text has to be read by position:
  // after cs come AActiver, ATypeModif, AExportOnSave and ATous as one group, then AHeure directly
  // followed by AFixe. "0000 00 0.500000 1" is thus four zeros, hour 0, not fixed, a period of 0.5
  // and A2012 set.
  void ModifierExportationMalVero(bool ACS, bool AActiver, TypeModificationsExportAutoMv ATypeModif,
                                  bool AExportOnSave, bool ATous, uint32_t AHeure, bool AFixe,
                                  TypeDuree APeriode, bool A2012) override {
    Appels.push_back("MalVero cs=" + std::to_string(ACS) + " " + std::to_string(AActiver) +
                     std::to_string(ATypeModif) + std::to_string(AExportOnSave) +
                     std::to_string(ATous) + " " + std::to_string(AHeure) + std::to_string(AFixe) +
                     " " + std::to_string(double(APeriode)) + " " + std::to_string(A2012));
  }
  // Only cs, the active flag and the hour are journaled. The unnamed parameters leave no trace, so
  // a test cannot see a change in them through Appels.
  void ModifierExportationSocleEnt(bool ACS, bool AActiver, TypeModificationsExportAutoMv, bool,
                                   bool, uint32_t AHeure, bool, TypeDuree) override {
    Appels.push_back("SocleEnt cs=" + std::to_string(ACS) + " " + std::to_string(AActiver) + " " +
                     std::to_string(AHeure));
  }
  // Both operations share this one journal, so comparing the whole vector checks the order of the
  // calls as well as their number and values.
  std::vector<std::string> Appels;
};

class ParametresTachesAutoApplication : public ::testing::Test {
 protected:
  // The declaration order matters: members are initialised from top to bottom, and P's initialiser
  // uses both B and S.
  TBaseScoEssai B;
  IPtr<TServiceParametresEssai> S = Nouveau<TServiceParametresEssai>();
  // A plain pointer that the fixture never releases. The base knows the object too, since DeLaBase
  // finds it again from B.
  TParametresTachesAutoDeLApplicationSco* P =
      CreerNonCompte<TParametresTachesAutoDeLApplicationSco>(&*B, true,
                                                             IPtr<IServiceParametresTachesAuto>(S));
};

TEST_F(ParametresTachesAutoApplication, UnEnregistrementEgalNAppellePasLeService) {
  EXPECT_EQ(TParametresTachesAutoDeLApplicationSco::DeLaBase(&*B), P);
  TypeExportAutoMalVero m;
  m.PeriodeExport = TypeDuree(0.5);
  // The base keeps one record for true and another for false. They are given different Activer
  // values so that the expectation on P shows which of the two it reads: the one stored under
  // true.
  B->ParametresTachesAuto()->SetParametresExportAutoMalVero(true, m);
  TypeExportAutoMalVero LAutreCopie = m;
  LAutreCopie.Activer = true;
  B->ParametresTachesAuto()->SetParametresExportAutoMalVero(false, LAutreCopie);
  EXPECT_FALSE(P->GetParametresExportAutoMalVero().Activer);  // its own copy

  P->SetParametresExportAutoMalVero(m);
  // Writing back exactly what was just read is the second case without a difference. The journal
  // is still empty after both writes, so neither setter calls the service for an equal record.
  P->SetParametresExportAutoSocleEnt(P->GetParametresExportAutoSocleEnt());
  EXPECT_TRUE(S->Appels.empty());
  // One differing field is enough for a call, and the service then receives the complete record,
  // not just the changed field: the unchanged period 0.5 appears in the journal next to the new 1.
  m.Export2012 = true;
  P->SetParametresExportAutoMalVero(m);
  TypeExportAutoSocleEnt s;
  s.HeureExport = 600;
  P->SetParametresExportAutoSocleEnt(s);
  EXPECT_EQ(S->Appels,
            (std::vector<std::string>{"MalVero cs=1 0000 00 0.500000 1", "SocleEnt cs=1 0 600"}));
}

TEST_F(ParametresTachesAutoApplication, BaseExporteeVersServeurHeberge) {
  TXiEtablissementBase* t = B->XiEtablissementBase();
  TReferencesRequisesEssai LRefs;
  uint32_t LPrincipal = t->GetNumeroEtablissementPrincipal();
  // GetNumeroEtablissementPrincipal gives 0 when the base has no main establishment. One is
  // created only then, so the test works with either kind of base.
  if (!LPrincipal) {
    TypeEtablissementBase e;
    t->ValeursParDefaut(e);
    LPrincipal = LRefs.Creer(t, e);
  }
  TypeEtablissementBase e;
  t->ValeursParDefaut(e);
  e.Rang = Et_Secondaire;
  const uint32_t LSecondaire = LRefs.Creer(t, e);
  // Reads the whole record, replaces the hosting number and writes it back, so rank and the other
  // fields survive. The ASSERT_TRUE leaves only this lambda when it fails; the test itself goes
  // on.
  auto Heberge = [&](uint32_t n, const char16_t* ANumero) {
    TypeEtablissementBase r = t->Article(n);
    r.NumeroHebergement = ANumero;
    ASSERT_TRUE(t->Modifier(n, r));
  };
  // Inactive export gives false even with two hosting numbers. When active without PourTous, the
  // secondary's H2 is enough for true; with PourTous the same H2 gives false and the main
  // establishment's H1 gives true.
  struct TCas {
    bool Actif, PourTous;
    const char16_t *Principal, *Secondaire;
    bool Attendu;
  } LCas[] = {
      {false, false, u"H1", u"H2", false}, {true, false, u"", u"", false},
      {true, false, u"", u"H2", true},     {true, true, u"", u"H2", false},
      {true, true, u"H1", u"", true},
  };
  for (const TCas& c : LCas) {
    // Both numbers are rewritten for each case, the empty ones included, so no case inherits a
    // hosting number from the one before.
    Heberge(LPrincipal, c.Principal);
    Heberge(LSecondaire, c.Secondaire);
    TypeExportAutoMalVero m;
    m.Activer = c.Actif;
    m.ExportPourTousEtabs = c.PourTous;
    B->ParametresTachesAuto()->SetParametresExportAutoMalVero(true, m);
    EXPECT_EQ(P->BaseExporteeVersServeurHeberge(), c.Attendu)
        << c.Actif << c.PourTous << VersUtf8(c.Principal) << VersUtf8(c.Secondaire);
  }
}

}  // namespace
}  // namespace tessaron
