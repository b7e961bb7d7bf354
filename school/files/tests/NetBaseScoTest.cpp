// The school base's file base: its tables in their order with their stored
// forms, its parameters and notifications, the base converters a file's
// product and version call for, the refusal of files that need a missing
// converter, the external-files folder that follows a rename, and a whole
// base written and read back through the school container.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "database/CommandesModificationBase.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/NetXi.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/SectionsEssai.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/InfosCorvalis.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/InstanciateurBase.h"
#include "school/files/NetBaseSco.h"
#include "school/files/NetFichierParametresNebrix.h"
#include "school/files/tests/NetBaseScoEssai.h"
#include "school/forms/FormesStockeesSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/settings/I_ConfigurationFichierExterne.h"
#include "school/model/settings/ParametresContact.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {
namespace test_net_base_sco {

using essai::TInstanciateurScoEssai;
using essai::TNetBaseScoVersionEssai;
using ::testing::HasSubstr;

// The program's version for the scope.
class TProgrammeEssai {
 public:
  explicit TProgrammeEssai(const TypeVersion& AVersion)
      : FAvant(TNetBaseScoVersionEssai::Programme()) {
    TNetBaseScoVersionEssai::Programme() = AVersion;
  }
  ~TProgrammeEssai() { TNetBaseScoVersionEssai::Programme() = FAvant; }
  TProgrammeEssai(const TProgrammeEssai&) = delete;
  TProgrammeEssai& operator=(const TProgrammeEssai&) = delete;

 private:
  TypeVersion FAvant;
};

// Counts the end-of-parameters notifications.
struct TEcouteParametres {
  void FinLireParametres(TBaseXiSco* ABase) {
    ++Nombre;
    Base = ABase;
  }
  int Nombre = 0;
  TBaseXiSco* Base = nullptr;
};

// A school base and its file base, freed in that order.
struct TCoteSco {
  explicit TCoteSco(uint32_t AEtats = 0)
      : Net(Nouveau<TNetBaseScoVersionEssai>(
            0u, &*Sco, AEtats, IPtr<IPersonnalisationNetBase>(Nouveau<TInstanciateurScoEssai>()),
            &Notifications)) {
    Notifications.GetInvocateurMultipleType<TNotifFinLireParametres>()->Abonner(
        TNotifFinLireParametres::De<&TEcouteParametres::FinLireParametres>(&Ecoute));
  }
  ~TCoteSco() { Net = nullptr; }
  TCoteSco(const TCoteSco&) = delete;
  TCoteSco& operator=(const TCoteSco&) = delete;

  void Nouvelle() {
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  // Declares the tables as a read of a file of that product and version does.
  void Declarer(TypeProduitCorvalis AProduit, const TypeVersion& AVersion) {
    Net->SetProduit(AProduit);
    Net->SetVersion(AVersion, true);
  }
  bool Convertisseur(const char16_t* ANom) const {
    return Net->GetConvertisseurs() && Net->GetConvertisseurs()->ContainsKey(ANom);
  }

  TBaseScoEssai Sco;
  TGestionnaireInvocateursMultiples Notifications;
  TEcouteParametres Ecoute;
  IPtr<TNetBaseScoVersionEssai> Net;
};

// --- The tables and their order.

TEST(NetBaseSco, TablesDansLOrdreDeDeclaration) {
  struct Cas {
    int32_t Rang;
    const char16_t* Nom;
  };
  for (const Cas& c :
       {Cas{0, u"LIBELLEHORAIRE"}, Cas{11, u"AVISORIENTATION"}, Cas{12, u"BOURSE"},
        Cas{58, u"VOVIVEV"}, Cas{143, u"SOUSFAMILLE"}, Cas{159, u"TRAJETSITE"}, Cas{206, u"ZONE"},
        Cas{273, u"COURS"}, Cas{349, u"OBSERVATIONINDIVIDUELEVE"}, Cas{366, u"VIOLATION"},
        Cas{369, u"SEQUENCEGRILLE"}, Cas{371, u"ABSENCEFORMATGEP"}})
    EXPECT_EQ(TNetBaseSco::NomTable(c.Rang), c.Nom) << c.Rang;
  EXPECT_THROW(TNetBaseSco::NomTable(CNombreTablesNetBaseSco), EListError);
  EXPECT_THROW(TNetBaseSco::NomTable(-1), EListError);
  std::vector<UString> LNoms;
  for (int32_t i = 0; i < CNombreTablesNetBaseSco; ++i) LNoms.push_back(TNetBaseSco::NomTable(i));
  std::sort(LNoms.begin(), LNoms.end());
  EXPECT_EQ(std::adjacent_find(LNoms.begin(), LNoms.end()), LNoms.end()) << "nom en double";

  // Every row has its stored form: a declaration left out of its group's
  // list would leave the table's records out of the file.
  std::string LSansForme;
  for (const UString& n : TNetBaseSco::TablesSansForme()) LSansForme += VersUtf8(n) + " ";
  EXPECT_EQ(LSansForme, "");
}

// A new base registers its stored tables in the declaration order, then
// the parameters with their 26 blocks, and "NOTIFICATIONS".
TEST(NetBaseSco, UneBaseNeuveDeclareSesDonnees) {
  TCoteSco b;
  b.Nouvelle();
  ASSERT_GT(b.Net->GetNombreNetTables(), 0);
  int32_t LRangPrecedent = -1;
  for (int32_t i = 0; i < b.Net->GetNombreNetTables(); ++i) {
    const UString LNom = b.Net->GetNetTableParNum(i)->GetNom();
    const int32_t LRang = RangTableSco(LNom);
    EXPECT_GT(LRang, LRangPrecedent) << VersUtf8(LNom);
    LRangPrecedent = LRang;
    EXPECT_EQ(b.Net->GetNetXi(LRang), b.Net->GetNetTableParNum(i));
  }
  TNetDonneeParametresBaseSco* LParametres = b.Net->GetDonneeParametres();
  ASSERT_NE(LParametres, nullptr);
  EXPECT_GE(LParametres->BlocsDansOrdre().size(),
            static_cast<size_t>(CNombreBlocsParametresNebrix));
  EXPECT_NE(dynamic_cast<TNetDonneeNotification*>(
                b.Net->GetNetDonneeParNom(TNetDonneeNotification::KNom)),
            nullptr);
  // A table without stored form is not stored and only hands out Idents;
  // a file's section of it is kept as read, no other unknown section.
  for (const UString& n : TNetBaseSco::TablesSansForme()) {
    EXPECT_EQ(b.Net->GetNetTableParNom(n), nullptr);
    EXPECT_TRUE(b.Net->ConserverSection(n)) << VersUtf8(n);
  }
  EXPECT_FALSE(b.Net->ConserverSection(u"PROFESSEUR"));
  EXPECT_FALSE(b.Net->ConserverSection(u"TABLEINCONNUE"));
  // Their memory tables (named after them) only hand out Idents.
  const std::vector<UString> LSansForme = TNetBaseSco::TablesSansForme();
  for (TXiClientServeur_* t : b.Sco->Tables()) {
    UString n = UString(t->Classe().Nom).substr(3);
    for (char16_t& c : n)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (std::find(LSansForme.begin(), LSansForme.end(), n) == LSansForme.end()) continue;
    auto* LPersistance = dynamic_cast<TObjetInterfacable*>(t->GetPersistance());
    ASSERT_NE(LPersistance, nullptr) << VersUtf8(n);
    EXPECT_EQ(UString(LPersistance->Classe().Nom), u"TPersistanceBidonPourIdentsAuto")
        << VersUtf8(n);
  }
  // Towns, zones and violations have their forms.
  for (const char16_t* n : {u"VILLE", u"ZONE", u"VIOLATION"}) {
    EXPECT_NE(b.Net->GetNetTableParNom(n), nullptr) << VersUtf8(n);
    EXPECT_FALSE(b.Net->ConserverSection(n)) << VersUtf8(n);
  }
}

// A table is stored from its since-version on: for an older file it has no
// form and a placeholder persistence; the change of version rebuilds every form.
TEST(NetBaseSco, UneTableAbsenteDUnFichierAncienNAPasDeForme) {
  TCoteSco b;
  const TDeclarationTableStockee* LDeclaration = nullptr;
  for (const TDeclarationTableStockee* d : DeclarationsTablesSco())
    if (d->ClasseTable && !VersionDepuis(*d, PCV_NEBRIX).EstVide() &&
        TypeVersion{22, 0, 0, 0} < VersionDepuis(*d, PCV_NEBRIX)) {
      LDeclaration = d;
      break;
    }
  ASSERT_NE(LDeclaration, nullptr) << "aucune table introduite après 22";
  SCOPED_TRACE(VersUtf8(LDeclaration->Nom));
  b.Declarer(PCV_NEBRIX, {22, 0, 0, 0});
  EXPECT_EQ(b.Net->GetNetTableParNom(LDeclaration->Nom), nullptr);
  TXiClientServeur_* LTable = b.Sco->GetTableDeClasse(*LDeclaration->ClasseTable);
  ASSERT_NE(LTable, nullptr);
  auto* LPersistance = dynamic_cast<TObjetInterfacable*>(LTable->GetPersistance());
  ASSERT_NE(LPersistance, nullptr);
  EXPECT_EQ(UString(LPersistance->Classe().Nom), u"TPersistanceBidonPourIdentsAuto");
  b.Declarer(PCV_NEBRIX, TNetBaseScoVersionEssai::Programme());
  EXPECT_NE(b.Net->GetNetTableParNom(LDeclaration->Nom), nullptr);
  EXPECT_NE(b.Net->GetDonneeParametres(), nullptr);
}

// A working copy is a school file base over the same school base, with its
// own stored forms; the original keeps its own.
TEST(NetBaseSco, UneCopieDeTravailEstUneBaseScolaire) {
  TCoteSco b;
  b.Nouvelle();
  TNetXi* LCivilites = b.Net->GetNetTableParNom(u"CIVILITE");
  ASSERT_NE(LCivilites, nullptr);
  IPersistanceXi* LPersistance = b.Sco->XiCivilite()->GetPersistance();
  {
    IPtr<TNetBase> c = b.Net->Cloner();
    auto* LCopie = dynamic_cast<TNetBaseSco*>(c.get());
    ASSERT_NE(LCopie, nullptr);
    EXPECT_TRUE(LCopie->AEtat(EtatsNetBase::CopieDeTravail));
    EXPECT_EQ(LCopie->GetBaseXiSco(), &*b.Sco);
    EXPECT_NE(LCopie->GetNetTableParNom(u"CIVILITE"), nullptr);
    EXPECT_NE(LCopie->GetNetTableParNom(u"CIVILITE"), LCivilites);
    EXPECT_NE(LCopie->GetDonneeParametres(), nullptr);
  }
  EXPECT_EQ(b.Net->GetNetTableParNom(u"CIVILITE"), LCivilites);
  EXPECT_EQ(b.Sco->XiCivilite()->GetPersistance(), LPersistance);
}

TEST(NetBaseSco, SeuleUneBaseScolaireSAttache) {
  essai::TBaseNBXi* LAutre = CreerNonCompte<essai::TBaseNBXi>();
  TGestionnaireInvocateursMultiples g;
  EXPECT_THROW(
      Nouveau<TNetBaseScoVersionEssai>(0u, LAutre, 0u, IPtr<IPersonnalisationNetBase>(), &g),
      EInvalidCast);
  LAutre->Detruire();
}

// --- The base converters.

TEST(NetBaseSco, ConvertisseursSelonProduitEtVersion) {
  // Bit n - 1: converter n of the table.
  struct Cas {
    TypeProduitCorvalis Produit;
    TypeVersion Version;
    unsigned Rangs;
  };
  const std::vector<Cas> LCas = {
      {PCV_MALVERO, {12, 0, 0, 10}, 0b11111111},
      {PCV_NEBRIX, {12, 0, 0, 10}, 0b11111011},
      {PCV_MALVERO, {12, 0, 0, 11}, 0b11111011},
      {PCV_NEBRIX, {24, 0, 5, 13}, 0b00010011},
      {PCV_NEBRIX, {24, 0, 5, 14}, 0b00000011},
      {PCV_NEBRIX, {23, 9, 9, 9}, 0b11011011},
      {PCV_NEBRIX, {22, 0, 0, 0}, 0b11011011},
      {PCV_NEBRIX, {21, 9, 9, 9}, 0b11111011},
      // The one-number version 24 is below 24.0.0.0, not below 24.
      {PCV_NEBRIX, {24}, 0b00010011},
      {PCV_NEBRIX, {24, 0, 0, 0}, 0b00010011},
  };
  for (const Cas& c : LCas) {
    std::vector<UString> LAttendus;
    for (int i = 0; i < CNombreConvertisseursNetBaseSco; ++i)
      if (c.Rangs >> i & 1)
        LAttendus.emplace_back(CConvertisseursNetBaseSco[static_cast<size_t>(i)].Nom);
    EXPECT_EQ(TNetBaseSco::ConvertisseursPour(c.Produit, c.Version), LAttendus)
        << c.Produit << " " << VersUtf8(c.Version.EnChaine());
  }
}

// A read of another version registers the converters of this build, each
// once; a read of the program's own version none of them.
TEST(NetBaseSco, ConvertisseursInscritsPendantUneLecture) {
  {
    TCoteSco b;
    b.Declarer(PCV_MALVERO, {12, 0, 0, 10});
    ASSERT_NE(b.Net->GetConvertisseurs(), nullptr);
    for (const char16_t* n :
         {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte",
          u"SousItemB2ISelonConsignesNov2010", u"MiseAJourBrevet2013", u"MiseAJourBrevet2014",
          u"C_Cvt_AbsenceFormatGEPAvant24"})
      EXPECT_TRUE(b.Convertisseur(n)) << VersUtf8(n);
    EXPECT_TRUE(b.Convertisseur(u"CreerFichiersExternesPourPhotosAvant22_0_0"));
    EXPECT_TRUE(b.Convertisseur(u"C_Cvt_ReconstruireViolations"));
  }
  // Beside the two unconditional ones: 4, 5, 7 and 8 below 24; 5 alone at
  // 24.0.5.13.
  struct Cas {
    TypeVersion Version;
    std::vector<UString> Attendus;
  };
  for (const Cas& c :
       {Cas{{23, 9, 9, 9},
            {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte",
             u"MiseAJourBrevet2013", u"MiseAJourBrevet2014", u"C_Cvt_AbsenceFormatGEPAvant24",
             u"C_Cvt_ReconstruireViolations"}},
        Cas{{24, 0, 5, 13},
            {u"SuppressionArticlesVidesObsoletes", u"ConvertisseurGestionAbsenceEleveOuverte",
             u"MiseAJourBrevet2014"}}}) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    TCoteSco b;
    b.Declarer(PCV_NEBRIX, c.Version);
    std::vector<UString> LInscrits;
    for (const TypeConvertisseurNetBaseSco& x : CConvertisseursNetBaseSco)
      if (b.Convertisseur(x.Nom)) LInscrits.emplace_back(x.Nom);
    EXPECT_EQ(LInscrits, c.Attendus);
  }
  {
    TCoteSco b;
    b.Declarer(PCV_NEBRIX, TNetBaseScoVersionEssai::Programme());
    for (const TypeConvertisseurNetBaseSco& c : CConvertisseursNetBaseSco)
      EXPECT_FALSE(b.Convertisseur(c.Nom)) << VersUtf8(c.Nom);
  }
}

// --- Files.

class FichierNetBaseSco : public essai::DossierEssai {
 protected:
  UString Fichier() const { return CheminU("ecole.kiv"); }
  // A new base with a contact prefix and two more civilities, written.
  void EcrireBaseNeuve() {
    TCoteSco b;
    b.Nouvelle();
    b.Sco->ParametresContact()->SetIndicatifTelephonique(u"+33");
    for (const char16_t* n : {u"Dr", u"Me"}) {
      TypeCivilite c;
      b.Sco->XiCivilite()->ValeursParDefaut(c);
      c.Nom = n;
      b.Sco->XiCivilite()->CreerArticle(c);
    }
    IPtr<IErreur> e;
    b.Net->CreerBase(Fichier(), {}, e, {}, nullptr);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  // The version of the file written, replaced (the layout's numbers: a
  // 32-bit count then 32-bit numbers, from byte 5).
  void RemplacerVersion(const std::vector<uint8_t>& ANumeros) {
    std::string o = Lire("ecole.kiv");
    ASSERT_GE(o.size(), 9u + 4 * ANumeros.size());
    int32_t n = 0;
    std::memcpy(&n, o.data() + 5, 4);
    ASSERT_EQ(n, static_cast<int32_t>(ANumeros.size()));
    for (size_t i = 0; i < ANumeros.size(); ++i) {
      const uint32_t v = ANumeros[i];
      std::memcpy(o.data() + 9 + 4 * i, &v, 4);
    }
    Ecrire("ecole.kiv", o);
  }
};

// Written and read back: the records, the parameters, the end-of-parameters
// notification with the school base.
TEST_F(FichierNetBaseSco, UneBaseSeRelitAvecSesDonneesEtSesParametres) {
  EcrireBaseNeuve();
  TCoteSco b;
  IPtr<IErreur> e;
  b.Net->LireBaseDepuisFichiers(Fichier(), {}, e, nullptr, nullptr, {}, nullptr);
  EXPECT_FALSE(e) << essai::MessagesResultat(e);
  EXPECT_EQ(b.Sco->ParametresContact()->GetIndicatifTelephonique(), u"+33");
  std::vector<UString> LNoms;
  for (int32_t i = 1; i <= b.Sco->XiCivilite()->NbArticles(); ++i) {
    TypeCivilite c;
    b.Sco->XiCivilite()->Lire(b.Sco->XiCivilite()->NumeroDeRang(i), c);
    LNoms.push_back(c.Nom);
  }
  EXPECT_THAT(LNoms, ::testing::IsSupersetOf({UString(u"Dr"), UString(u"Me")}));
  EXPECT_EQ(b.Ecoute.Nombre, 1);
  EXPECT_EQ(b.Ecoute.Base, &*b.Sco);
  EXPECT_EQ(b.Net->GetVersion(), TNetBaseScoVersionEssai::Programme());
}

// A civility table large enough to be read on several threads reads back
// as it was written: each civility's Ident, name and origin, the answers of
// its name and origin indexes, its last Ident.
TEST_F(FichierNetBaseSco, UneGrandeTableDeCivilitesSeRelitCommeEcrite) {
  struct TCivilite {
    UString Nom;
    TypeOrigineCreationCivilite Origine;
  };
  std::map<uint32_t, TCivilite> LEcrites;
  uint32_t LDernierIdent = 0;
  {
    TCoteSco b;
    b.Nouvelle();
    TXiCivilite* t = b.Sco->XiCivilite();
    for (uint32_t i = 0; i < TNetXi::KSeuilLectureParallele + 1000; ++i) {
      TypeCivilite c;
      t->ValeursParDefaut(c);
      c.Nom = (i % 3 == 0 ? u"Maître " : u"Civ ") + DepuisUtf8(std::to_string(i));
      t->CreerArticle(c);
    }
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeCivilite& c = t->Article(n);
      LEcrites[c.Ident] = {c.Nom, c.OrigineCreation};
    }
    LDernierIdent = t->DernierIdent();
    IPtr<IErreur> e;
    b.Net->CreerBase(Fichier(), {}, e, {}, nullptr);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  TCoteSco b;
  IPtr<IErreur> e;
  b.Net->LireBaseDepuisFichiers(Fichier(), {}, e, nullptr, nullptr, {}, nullptr);
  ASSERT_FALSE(e) << essai::MessagesResultat(e);
  TXiCivilite* t = b.Sco->XiCivilite();
  ASSERT_EQ(t->NbArticles(), static_cast<int32_t>(LEcrites.size()));
  EXPECT_EQ(t->DernierIdent(), LDernierIdent);
  for (const auto& [LIdent, c] : LEcrites) {
    const uint32_t n = t->GetNumeroParIdent(LIdent);
    ASSERT_NE(n, 0u) << LIdent;
    EXPECT_EQ(t->Article(n).Nom, c.Nom) << LIdent;
    EXPECT_EQ(t->Article(n).OrigineCreation, c.Origine) << LIdent;
    EXPECT_EQ(t->TrouverParNom(c.Nom), n) << LIdent;
    if (c.Origine != OCC_Utilisateur) {
      EXPECT_EQ(t->TrouverParOrigine(c.Origine), n) << LIdent;
    }
  }
}

// A town's section, once kept as read, now reads into its table.
TEST_F(FichierNetBaseSco, VillesReluesDansLeurTable) {
  {
    TCoteSco b;
    b.Nouvelle();
    TypeVille v;
    v.Libelle = u"Lyon";
    b.Sco->XiVille()->CreerArticle(v);
    IPtr<IErreur> e;
    b.Net->CreerBase(Fichier(), {}, e, {}, nullptr);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
  }
  TCoteSco b;
  IPtr<IErreur> e;
  b.Net->LireBaseDepuisFichiers(Fichier(), {}, e, nullptr, nullptr, {}, nullptr);
  EXPECT_FALSE(e) << essai::MessagesResultat(e);
  ASSERT_EQ(b.Sco->XiVille()->NbArticles(), 1);
  TypeVille v;
  b.Sco->XiVille()->Lire(b.Sco->XiVille()->NumeroDeRang(1), v);
  EXPECT_EQ(v.Libelle, u"Lyon");
}

// A file below 22.0.0.0 is no longer refused for want of the photos
// converter (registered for its read, see above); later files pass as before.
TEST_F(FichierNetBaseSco, UnFichierAvant22PasseLaVerification) {
  EcrireBaseNeuve();
  for (const std::vector<uint8_t>& v :
       {std::vector<uint8_t>{21, 9, 9, 9}, std::vector<uint8_t>{12, 0, 0, 10},
        std::vector<uint8_t>{22, 0, 0, 0}, std::vector<uint8_t>{24, 0, 5, 20}}) {
    SCOPED_TRACE(VersUtf8(TypeVersion(v).EnChaine()));
    RemplacerVersion(v);
    TCoteSco b;
    TNetFormatterClass LClasse = nullptr;
    TypeProduitCorvalis LProduit = PCV_NONASSIGNE;
    TypeVersion LVersion;
    EXPECT_NO_THROW(b.Net->VerifierFichier(Fichier(), LClasse, LProduit, LVersion));
  }
}

// The container's later-version refusal: first three numbers compared,
// zeros added to the shorter; the flag of equal first two numbers (the
// update command rather than the maker's site); no block read.
TEST_F(FichierNetBaseSco, UneBaseUlterieureEstRefuseeAvantSesParametres) {
  EcrireBaseNeuve();
  struct Cas {
    TypeVersion Base;
    TypeVersion Programme;
    bool Refuse;
    bool DeuxPremiersEgaux;
  };
  for (const Cas& c :
       {Cas{{24, 0, 5, 14}, {24, 0, 4, 2}, true, true},
        Cas{{24, 0, 5, 14}, {24, 0, 5, 0}, false, false},
        Cas{{24, 1, 0, 0}, {24, 0, 5, 20}, true, false}, Cas{{24, 0, 1, 0}, {24, 0}, true, true},
        Cas{{24, 0, 5, 30}, {24, 0, 5}, false, false},
        Cas{{25, 0, 0, 0}, {24, 0, 5, 20}, true, false}}) {
    SCOPED_TRACE(VersUtf8(c.Base.EnChaine()) + " / " + VersUtf8(c.Programme.EnChaine()));
    TProgrammeEssai LProgramme(c.Programme);
    TCoteSco b;
    b.Declarer(PCV_NEBRIX, c.Base);
    b.Sco->ParametresContact()->SetIndicatifTelephonique(u"avant");
    IFichierNetBase* LConteneur = b.Net->GetFichierNetBase();
    IPtr<IErreur> e;
    LConteneur->SetChemin(Fichier(), true, e);
    LConteneur->Ouvrir(GOF_LectureSeule, false, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
    bool LRefuse = false;
    try {
      LConteneur->Lire(nullptr, nullptr, e);
    } catch (const EExceptionAbandonLectureVersionUlterieure& x) {
      LRefuse = true;
      EXPECT_EQ(x.VersionLue(), c.Base);
      const bool LSite =
          VersUtf8(x.Message()).find(VersUtf8(InfosCorvalis().SiteWEB)) != std::string::npos;
      EXPECT_EQ(LSite, !c.DeuxPremiersEgaux) << VersUtf8(x.Message());
    } catch (const EResultat& x) {
      ADD_FAILURE() << VersUtf8(x.Message()) << "\n" << essai::MessagesResultat(x.GetResultat());
    }
    LConteneur->Fermer();
    EXPECT_EQ(LRefuse, c.Refuse);
    EXPECT_EQ(b.Sco->ParametresContact()->GetIndicatifTelephonique(), c.Refuse ? u"avant" : u"+33");
    EXPECT_EQ(b.Ecoute.Nombre, c.Refuse ? 0 : 1);
  }
}

// The parameters section of a base of 23.2.0.1: every block written. Read
// back as that version, the blocks of version 24 on are skipped, so that
// block 12 meets the tag of block 8; at the program's version the whole
// section is read.
TEST(NetBaseSco, UneBaseDe23EcritTousSesBlocsEtNEnLitQuUnePartie) {
  struct Cas {
    TypeVersion Version;
    bool ToutLu;
  };
  for (const Cas& c : {Cas{{23, 2, 0, 1}, false}, Cas{{24}, false},
                       Cas{TNetBaseScoVersionEssai::Programme(), true}}) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    TCoteSco b;
    b.Declarer(PCV_NEBRIX, c.Version);
    auto* LConteneur = dynamic_cast<TNetFichierParametresNebrix*>(b.Net->GetFichierNetBase());
    ASSERT_NE(LConteneur, nullptr);
    TMemoryStream LFlux;
    {
      auto f = Nouveau<essai::TNetFormatterScoEssai>(ENC_UTF8, false, &LFlux);
      IPtr<IErreur> e;
      LConteneur->EcrireParametresBase(f.get(), e);
      EXPECT_FALSE(e);
    }
    const std::string LOctets(LFlux.Octets().begin(), LFlux.Octets().end());
    for (const TypeBlocParametresNebrix& bloc : CBlocsParametresNebrix)
      EXPECT_NE(LOctets.find(VersUtf8(bloc.Etiquette)), std::string::npos)
          << VersUtf8(bloc.Etiquette);
    LFlux.SetPosition(0);
    auto f = Nouveau<essai::TNetFormatterScoEssai>(ENC_UTF8, false, &LFlux);
    if (c.ToutLu) {
      EXPECT_NO_THROW(LConteneur->LireBlocsParametres(f.get()));
      EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());
    } else {
      EXPECT_ANY_THROW(LConteneur->LireBlocsParametres(f.get()));
    }
  }
}

// --- Events.

// A configuration of the external files that keeps the folder it is given.
class TConfigurationEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
 public:
  TS_CLASSE(TConfigurationEssai, TObjetInterfacable)
  TS_INTERFACES(IConfigurationFichierExterne)
  TConfigurationEssai() : TObjetInterfacable(true) {}
  TInfosGenreFichierExterne* InfosGenre(uint32_t) override { return nullptr; }
  TAssociationCardinalObjet* InfosGenres() override { return nullptr; }
  void Initialiser(const UString& ARepertoire) override { FRepertoire = ARepertoire; }
  UString RepertoireTransaction() override { return FRepertoire; }

 private:
  UString FRepertoire;
};

class TInstanciateurConfigurationEssai : public TObjetInterfacable,
                                         public virtual IInstanciateurConfigurationFichierExterne {
 public:
  TS_CLASSE(TInstanciateurConfigurationEssai, TObjetInterfacable)
  TS_INTERFACES(IInstanciateurConfigurationFichierExterne)
  TInstanciateurConfigurationEssai() : TObjetInterfacable(true) {}
  IPtr<IConfigurationFichierExterne> Instancier() override {
    return Nouveau<TConfigurationEssai>();
  }
};

// A rename gives the external-files table the base's new folder, except
// for a working copy (state 9).
TEST_F(FichierNetBaseSco, UnRenommageDeplaceLesFichiersExternes) {
  struct Cas {
    uint32_t Etats;
    bool Suivi;
  };
  for (const Cas& c : {Cas{0, true}, Cas{1u << EtatsNetBase::CopieDeTravail, false}}) {
    SCOPED_TRACE(c.Etats);
    TCoteSco b(c.Etats);
    TXiFichierExterne* t = b.Sco->XiFichierExterne();
    t->SetInstanciateur(Nouveau<TInstanciateurConfigurationEssai>());
    t->DefinirRepertoireBase(u"/ailleurs");
    b.Net->SetChemin(CheminU("sous/ecole.kiv"), true);
    UString LRepertoire;
    t->GetRepertoireTransaction(LRepertoire);
    EXPECT_EQ(LRepertoire,
              c.Suivi ? TPath::ExtractFilePath(CheminU("sous/ecole.kiv")) : UString(u"/ailleurs"));
  }
}

}  // namespace test_net_base_sco
}  // namespace tessaron
