// The letter templates and the sent letters over their files beside the
// base: the client's file name one plain name (nothing written otherwise),
// the presence flag and the restore of the shipped version, the deletions
// and what they detach, the file-deletion mode and who may change it, the
// letters without a kept document, a deleted person's letters.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/DossierEssai.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/interfaces/life/ServiceSco_LettreEnvoyee.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifRetard.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_NatureSanction.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {
namespace test_lettres {

using essai::Refus;
namespace fs = std::filesystem;

const TDeclarationService* Declaration(const char16_t* ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return d;
  return nullptr;
}

class Lettres : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    E = std::make_unique<essai_vie_scolaire::TVieScolaireEssai>();
    // The external files keep their rollback journal in the transaction,
    // which also rolls the tables back.
    Trans = Nouveau<TBaseTransEssai>(B());
    TSetupBaseXi::SetBaseTrans(B(), Trans.get());
    B()->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            CheminU("base"),
            std::vector<essai::TGenreFichierExterneEssai>{{GFEX_Courrier, u"Lettres"},
                                                          {GFEX_CourrierArchive, u"Envoyees"},
                                                          {GFEX_Original, u"Originaux"}}));
    CreerServicesFichierExterne(&E->Proxies, B(), B()->XiFichierExterne(), nullptr);
    for (const TServiceInscrit* s : ServicesInscrits())
      if (s->Nom == u"TServiceLettreEnvoyeeLocal") s->Fabrique(&E->Proxies, nullptr, B());
    S = E->Service<IServiceLettreType>();
    SE = E->Service<IServiceLettreEnvoyee>();
  }
  void TearDown() override {
    S = nullptr;
    SE = nullptr;
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    Trans = nullptr;
    E.reset();
    essai::DossierEssai::TearDown();
  }
  TBaseXiSco* B() { return &*E->Base; }
  TXiLettreType* Tl() { return B()->XiLettreType(); }
  TXiLettreEnvoyee* Te() { return B()->XiLettreEnvoyee(); }
  TXiFichierExterne* Tf() { return B()->XiFichierExterne(); }
  static TFluxSerialisable Flux(const std::string& AContenu) {
    TFluxSerialisable f;
    f.Octets().assign(AContenu.begin(), AContenu.end());
    return f;
  }
  uint32_t Modele(const UString& ANom, const UString& ALibelle, const std::string& AContenu = "doc",
                  uint32_t ASuivante = 0) {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    S->Creer(ANom, p, OCLT_Utilisateur, ALibelle, CM_Absence, ASuivante, 7, 45000, GI_Responsable,
             GI_Eleve, false, {PCV_NEBRIX}, {OVM_Client}, n);
    return n;
  }
  uint32_t Envoyee(const UString& ANom, TDateTime ADate, uint32_t AModele = 0, uint32_t ACible = 0,
                   const std::string& AContenu = "lettre") {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    SE->Creer(ANom, p, GI_Responsable, u"M. Durand", 0, GI_Eleve, u"Paul Durand", u"6A", ACible,
              CM_Absence, ADate, u"Absence", AModele, 0, {MLE_Lettre}, PCV_NEBRIX, n);
    return n;
  }
  size_t NombreFichiers() {
    size_t n = 0;
    std::error_code e;
    for (auto it = fs::recursive_directory_iterator(Chemin("base"), e);
         it != fs::recursive_directory_iterator(); it.increment(e))
      if (it->is_regular_file()) ++n;
    return n;
  }

  std::unique_ptr<essai_vie_scolaire::TVieScolaireEssai> E;
  IPtr<IServiceLettreType> S;
  IPtr<IServiceLettreEnvoyee> SE;
  IPtr<TBaseTransEssai> Trans;
};

TEST_F(Lettres, UnModeleCreeSonFichierSousLeNomDuClient) {
  const uint32_t n = Modele(u"Absence.cou", u"Absence", "contenu");
  ASSERT_TRUE(Tl()->ArticleExiste(n));
  const TypeLettreType r = Tl()->Article(n);
  EXPECT_TRUE(r.FichierPresent);
  EXPECT_TRUE(r.EstExtrait);
  EXPECT_EQ(r.DelaiLettreTypeSuivante, 7u);
  EXPECT_EQ(Tf()->Article(r.NumeroFichierExterne).CheminRelatif, u"Absence.cou");
  EXPECT_EQ(Tf()->Article(r.NumeroFichierExterne).Genre, GFEX_Courrier);
  EXPECT_EQ(Lire("base/Lettres/Absence.cou"), "contenu");
}

// A file name with a folder, a drive or nothing, for a template or a sent
// letter, or as a new name: refused, no row and no file written.
TEST_F(Lettres, UnNomDeFichierQuiNEstPasUnNomSimpleEstRefuse) {
  const uint32_t LGarde = Modele(u"garde.cou", u"Garde");
  const int LFichiers = Tf()->NbArticles();
  const size_t LSurDisque = NombreFichiers();
  const struct {
    const char16_t* Nom;
    const char* Message;
  } LCas[] = {{u"", "Contexte d'appel incorrect"},
              {u"..\\x", nullptr},
              {u"a/b", nullptr},
              {u"C:x", nullptr},
              {u"..", nullptr},
              {u"../../x", nullptr}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    const std::string LModele = Refus([&] { Modele(c.Nom, u"Hostile"); });
    const std::string LEnvoi = Refus([&] { Envoyee(c.Nom, 45000); });
    const std::string LRenommage = Refus([&] { S->ModifierNomFichier(LGarde, c.Nom, u"Renommé"); });
    const std::string LSimple = "Nom de fichier refusé pour une lettre : un nom simple est attendu";
    EXPECT_EQ(LRenommage, LSimple);
    for (const std::string& m : {LModele, LEnvoi}) {
      if (c.Message) {
        EXPECT_EQ(m, c.Message);
      } else {
        EXPECT_EQ(m, LSimple);
      }
    }
    EXPECT_EQ(Tf()->NbArticles(), LFichiers);
    EXPECT_EQ(NombreFichiers(), LSurDisque);
    EXPECT_EQ(Tl()->NbArticles(), 1);
    EXPECT_EQ(Te()->NbArticles(), 0);
    EXPECT_EQ(Tl()->Article(LGarde).Libelle, u"Garde");
  }
  // No stream at all: the context is refused too.
  const TFluxSerialisable* LAucun = nullptr;
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] {
              S->Creer(u"x.cou", LAucun, OCLT_Utilisateur, u"X", CM_Absence, 0, 0, 0, GI_Eleve,
                       GI_Eleve, false, {}, {}, n);
            }),
            "Contexte d'appel incorrect");
  // A plain new name renames the file and sets the label.
  S->ModifierNomFichier(LGarde, u"neuf.cou", u"Neuf");
  EXPECT_EQ(Tl()->Article(LGarde).Libelle, u"Neuf");
  EXPECT_EQ(Lire("base/Lettres/neuf.cou"), "doc");
  EXPECT_FALSE(fs::exists(Chemin("base/Lettres/garde.cou")));
}

// Out of their enumeration, a category or an origin is refused; a
// document without a stream too. Nothing changes.
TEST_F(Lettres, UneValeurHorsLimitesOuUnFluxAbsentNeChangeRien) {
  const uint32_t n = Modele(u"m.cou", u"M", "gardé");
  EXPECT_EQ(Refus([&] { S->ModifierCategorie(n, static_cast<TypeCategorieMessage>(26)); }),
            "Valeur hors limites");
  EXPECT_EQ(
      Refus([&] { S->ModifierOrigineCreation(n, static_cast<TypeOrigineCreationLettreType>(45)); }),
      "Valeur hors limites");
  const TFluxSerialisable* LAucun = nullptr;
  EXPECT_EQ(Refus([&] { S->ModifierStreamFichier(n, LAucun, false); }),
            "Contexte d'appel incorrect");
  EXPECT_EQ(Refus([&] { S->ModifierEnregistrementStreamFichier(n, LAucun); }),
            "Contexte d'appel incorrect");
  EXPECT_EQ(Tl()->Article(n).Categorie, CM_Absence);
  EXPECT_EQ(Tl()->Article(n).OrigineCreation, OCLT_Utilisateur);
  EXPECT_EQ(Lire("base/Lettres/m.cou"), "gardé");
  S->ModifierCategorie(n, CM_Cours);
  EXPECT_EQ(Tl()->Article(n).Categorie, CM_Cours);
  TFluxSerialisable f = Flux("nouveau");
  const TFluxSerialisable* p = &f;
  S->ModifierFichierPresent(n, false);
  S->ModifierStreamFichier(n, p, false);
  EXPECT_EQ(Lire("base/Lettres/m.cou"), "nouveau");
  EXPECT_TRUE(Tl()->Article(n).FichierPresent);
}

// A creation the table refuses leaves no file, and a name already taken
// overwrites nothing.
TEST_F(Lettres, UneCreationRefuseeNeLaisseNiNEcraseDeFichier) {
  Modele(u"a.cou", u"Absence", "premier");
  Envoyee(u"l.cou", 45000, 0, 0, "premiere lettre");
  const size_t LSurDisque = NombreFichiers();
  const int LRangees = Tf()->NbArticles();
  // The same label, recipient and products: refused by the table.
  EXPECT_NE(Refus([&] { Modele(u"b.cou", u"Absence", "second"); }), "(rien)");
  EXPECT_FALSE(fs::exists(Chemin("base/Lettres/b.cou")));
  // The same file names.
  EXPECT_NE(Refus([&] { Modele(u"a.cou", u"Autre", "écrasé"); }), "(rien)");
  EXPECT_NE(Refus([&] { Envoyee(u"l.cou", 45001, 0, 0, "écrasée"); }), "(rien)");
  EXPECT_EQ(Lire("base/Lettres/a.cou"), "premier");
  EXPECT_EQ(Lire("base/Envoyees/l.cou"), "premiere lettre");
  EXPECT_EQ(NombreFichiers(), LSurDisque);
  EXPECT_EQ(Tf()->NbArticles(), LRangees);
  EXPECT_EQ(Tl()->NbArticles(), 1);
  EXPECT_EQ(Te()->NbArticles(), 1);
  // Renamed onto another template's file: refused, both files kept.
  const uint32_t c = Modele(u"c.cou", u"C", "troisième");
  EXPECT_NE(Refus([&] { S->ModifierNomFichier(c, u"a.cou", u"C2"); }), "(rien)");
  EXPECT_EQ(Lire("base/Lettres/a.cou"), "premier");
  EXPECT_EQ(Lire("base/Lettres/c.cou"), "troisième");
  EXPECT_EQ(Tl()->Article(c).Libelle, u"C");
}

// A deleted template leaves the template that followed into it with no
// follow-up (never its own), and the records naming it with letter 0; its
// file goes.
TEST_F(Lettres, LaSuppressionCoupeLaSuiteEtDetacheLesEnregistrements) {
  const uint32_t c = Modele(u"c.cou", u"C");
  const uint32_t b = Modele(u"b.cou", u"B", "doc", Tl()->GetIdent(c));
  const uint32_t a = Modele(u"a.cou", u"A", "doc", Tl()->GetIdent(b));
  const uint32_t l = Envoyee(u"envoi.cou", 45000, b);
  TypeMotifRetard m;
  B()->XiMotifRetard()->ValeursParDefaut(m);
  m.Code = u"BUS";
  m.Libelle = u"Bus";
  m.NumeroLettreType = b;
  const uint32_t LMotif = B()->XiMotifRetard()->CreerArticle(m);
  S->Supprimer(b);
  EXPECT_FALSE(Tl()->ArticleExiste(b));
  EXPECT_EQ(Tl()->Article(a).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(Tl()->Article(c).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(Te()->Article(l).NumeroLettreType, 0u);
  EXPECT_EQ(Te()->Article(l).LibelleLettreType, u"Absence");
  EXPECT_EQ(B()->XiMotifRetard()->Article(LMotif).NumeroLettreType, 0u);
  EXPECT_FALSE(fs::exists(Chemin("base/Lettres/b.cou")));
  EXPECT_EQ(Lire("base/Lettres/a.cou"), "doc");
}

// A natures' service that leaves its records as they are.
class TNaturesSanctionInertes : public TObjetInterfacable,
                                public TNonApplicable_IServiceNatureSanction {
 public:
  TS_CLASSE(TNaturesSanctionInertes, TObjetInterfacable)
  TS_INTERFACES(IServiceNatureSanction)
  TNaturesSanctionInertes(TBaseXiSco*, essai_structure::TJournal*) : TObjetInterfacable(true) {}
  IPtr<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t>, uint32_t,
                                            const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};

// A record its service does not detach keeps the template: the table
// refuses, and what the deletion had detached comes back.
TEST_F(Lettres, UnModeleQueRienNePeutDetacherResteEntier) {
  essai_structure::SubstituerDouble<IServiceNatureSanction, TNaturesSanctionInertes>(&E->Proxies,
                                                                                     B(), nullptr);
  const uint32_t t = Modele(u"t.cou", u"T");
  const uint32_t a = Modele(u"a.cou", u"A", "doc", Tl()->GetIdent(t));
  const uint32_t l = Envoyee(u"envoi.cou", 45000, t);
  TypeNatureSanction p;
  B()->XiNatureSanction()->ValeursParDefaut(p);
  p.Libelle = u"Exclusion";
  p.NumeroLettreType = t;
  B()->XiNatureSanction()->CreerArticle(p);
  EXPECT_NE(Refus([&] { S->Supprimer(t); }), "");
  EXPECT_TRUE(Tl()->ArticleExiste(t));
  EXPECT_EQ(Tl()->Article(a).IdentLettreTypeSuivante, Tl()->GetIdent(t));
  EXPECT_EQ(Te()->Article(l).NumeroLettreType, t);
  EXPECT_EQ(Lire("base/Lettres/t.cou"), "doc");
}

// The array deletion reports only the failures that carry a result: the
// table's refusal of an undetachable template ends it and goes up, the
// templates before it deleted, the ones after it not tried.
TEST_F(Lettres, LeTableauSArreteAuPremierEchecQuiNEstPasUnResultat) {
  essai_structure::SubstituerDouble<IServiceNatureSanction, TNaturesSanctionInertes>(&E->Proxies,
                                                                                     B(), nullptr);
  const uint32_t u1 = Modele(u"u1.cou", u"U1");
  const uint32_t t = Modele(u"t.cou", u"T");
  const uint32_t u2 = Modele(u"u2.cou", u"U2");
  TypeNatureSanction p;
  B()->XiNatureSanction()->ValeursParDefaut(p);
  p.Libelle = u"Exclusion";
  p.NumeroLettreType = t;
  B()->XiNatureSanction()->CreerArticle(p);
  const std::vector<uint32_t> LTableau{u1, t, u2};
  try {
    S->SupprimerTableau(LTableau, OOT_ContinuerSiErreur);
    ADD_FAILURE() << "le refus de la table n'est pas remonté";
  } catch (const Exception& x) {
    EXPECT_EQ(dynamic_cast<const IExceptionAvecResultat*>(&x), nullptr);
  }
  EXPECT_FALSE(Tl()->ArticleExiste(u1));
  EXPECT_FALSE(fs::exists(Chemin("base/Lettres/u1.cou")));
  EXPECT_TRUE(Tl()->ArticleExiste(t));
  EXPECT_EQ(Lire("base/Lettres/t.cou"), "doc");
  EXPECT_TRUE(Tl()->ArticleExiste(u2));
}

// Every record that names a deleted template keeps its row with letter 0,
// set through its service.
TEST_F(Lettres, LesAbsencesEtLesMotifsGardentLaLettre0) {
  const uint32_t t = Modele(u"t.cou", u"T");
  std::vector<std::function<uint32_t()>> LLettres;
  TypeProfesseur LProfesseur;
  B()->XiProfesseur()->ValeursParDefaut(LProfesseur);
  LProfesseur.Nom = u"MARTIN";
  const uint32_t LAuteur = E->Refs.Creer(B()->XiProfesseur(), LProfesseur);
  // A row naming the template in each field given, its author a teacher,
  // the natures made before the punishments and sanctions.
  const auto Referant = [&](auto* ATable, const char* ANom, auto... AChamps) {
    using T = std::remove_cvref_t<decltype(ATable->Article(0))>;
    T r;
    ATable->ValeursParDefaut(r);
    E->Refs.Completer(ATable, &r);
    if constexpr (requires { r.Libelle = UString(); }) r.Libelle = DepuisUtf8(ANom);
    if constexpr (requires { r.GenreIndividu = GIA_Professeur; }) {
      r.GenreIndividu = GIA_Professeur;
      r.NumeroIndividu = LAuteur;
    }
    ((r.*AChamps = t), ...);
    const uint32_t n = ATable->CreerArticle(r);
    // The row that the later ones refer to (a sanction to its nature).
    E->Refs.Utiliser(ATable, n);
    for (auto c : {AChamps...})
      LLettres.push_back([=] {
        SCOPED_TRACE(ANom);
        EXPECT_TRUE(ATable->ArticleExiste(n));
        return ATable->Article(n).*c;
      });
  };
  Referant(B()->XiAbsenceEleve(), "AbsenceEleve", &TypeAbsenceEleve::NumeroLettreType,
           &TypeAbsenceEleve::NumeroLettreTypeEntreprise);
  Referant(B()->XiAbsenceInternat(), "AbsenceInternat", &TypeAbsenceInternat::NumeroLettreType);
  Referant(B()->XiAbsenceRepas(), "AbsenceRepas", &TypeAbsenceRepas::NumeroLettreType);
  Referant(B()->XiNaturePunition(), "NaturePunition", &TypeNaturePunition::NumeroLettreType);
  Referant(B()->XiNatureSanction(), "NatureSanction", &TypeNatureSanction::NumeroLettreType);
  Referant(B()->XiPunition(), "Punition", &TypePunition::NumeroLettreType);
  Referant(B()->XiRetard(), "Retard", &TypeRetard::NumeroLettreType,
           &TypeRetard::NumeroLettreTypeEntreprise);
  Referant(B()->XiSanction(), "Sanction", &TypeSanction::NumeroLettreType);
  Referant(B()->XiSuiviAbsenceRetard(), "SuiviAbsenceRetard",
           &TypeSuiviAbsenceRetard::NumeroLettreType);
  Referant(B()->XiSuiviStage(), "SuiviStage", &TypeSuiviStage::NumeroLettreType);
  TypeMotifAbsenceEleve m;
  B()->XiMotifAbsenceEleve()->ValeursParDefaut(m);
  m.Code = u"MAL";
  m.Libelle = u"Maladie";
  m.NumeroLettreType = t;
  const uint32_t LMotif = B()->XiMotifAbsenceEleve()->CreerArticle(m);
  EXPECT_EQ(Refus([&] { S->Supprimer(t); }), "(rien)");
  EXPECT_FALSE(Tl()->ArticleExiste(t));
  for (const auto& l : LLettres) EXPECT_EQ(l(), 0u);
  EXPECT_EQ(B()->XiMotifAbsenceEleve()->Article(LMotif).NumeroLettreType, 0u);
}

TEST_F(Lettres, SupprimerToutesLaisseLesModelesProtegesSansEchec) {
  const uint32_t p = Modele(u"p.cou", u"Protégé");
  Tl()->AjouterPredefini(p);
  Modele(u"u1.cou", u"U1");
  Modele(u"u2.cou", u"U2");
  EXPECT_NE(Refus([&] { S->Supprimer(p); }), "");
  EXPECT_EQ(S->SupprimerToutes(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Tl()->GetNumerosArticles(), std::vector<uint32_t>{p});
}

// The limit date itself is kept; the letters before it go, their files too.
TEST_F(Lettres, SupprimerToutesAvantGardeLaDateLimite) {
  const uint32_t l1 = Envoyee(u"l1.cou", 44999.5);
  const uint32_t l2 = Envoyee(u"l2.cou", 45000);
  const uint32_t l3 = Envoyee(u"l3.cou", 45001);
  SE->SupprimerToutesAvant(45000, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Te()->ArticleExiste(l1));
  EXPECT_TRUE(Te()->ArticleExiste(l2));
  EXPECT_TRUE(Te()->ArticleExiste(l3));
  EXPECT_FALSE(fs::exists(Chemin("base/Envoyees/l1.cou")));
  EXPECT_EQ(Lire("base/Envoyees/l2.cou"), "lettre");
}

// Mode off: the letter and its file's row go, the file stays on disk; the
// previous mode comes back. Only an administrator may change it remotely.
TEST_F(Lettres, LeModeDeSuppressionDecideDuFichierEtRevientAuxAdministrateurs) {
  const uint32_t l1 = Envoyee(u"l1.cou", 45000);
  const uint32_t l2 = Envoyee(u"l2.cou", 45000);
  const uint32_t f1 = Te()->Article(l1).NumeroFichierExterne;
  bool LPrecedent = false;
  SE->ChangeModeSuppressionFichierExterne(false, LPrecedent);
  EXPECT_TRUE(LPrecedent);
  SE->Supprimer(l1);
  EXPECT_FALSE(Te()->ArticleExiste(l1));
  EXPECT_FALSE(Tf()->ArticleExiste(f1));
  EXPECT_EQ(Lire("base/Envoyees/l1.cou"), "lettre");
  SE->ChangeModeSuppressionFichierExterne(true, LPrecedent);
  EXPECT_FALSE(LPrecedent);
  SE->Supprimer(l2);
  EXPECT_FALSE(fs::exists(Chemin("base/Envoyees/l2.cou")));

  const TDeclarationService* d = Declaration(u"TServiceLettreEnvoyee");
  ASSERT_TRUE(d);
  for (auto [LConnexion, LAccorde] :
       {std::pair{essai_structure::TConnexion::Modification, false},
        std::pair{essai_structure::TConnexion::Administrateur, true}}) {
    essai_structure::TAppelantDistant<IServiceLettreEnvoyee> LDistant(*E, *d, LConnexion);
    bool p = true;
    const std::string m =
        essai::MessageOu([&] { LDistant->ChangeModeSuppressionFichierExterne(false, p); }, "");
    EXPECT_EQ(m.empty(), LAccorde) << m;
  }
}

TEST_F(Lettres, UneLettreSansFichierPrendLePremierNumeroLibre) {
  IPtr<IServiceLettreEnvoyeeLocal> s = E->Service<IServiceLettreEnvoyeeLocal>();
  ASSERT_TRUE(s);
  uint32_t n1 = 0, n2 = 0;
  for (uint32_t* n : {&n1, &n2})
    s->CreerSansFichier(GI_Responsable, u"Mme Martin", 0, GI_Eleve, u"Lise", u"5B", 0, CM_Retard,
                        45000, u"Retard", 0, {MLE_Courriel}, PCV_NEBRIX, *n);
  const auto Nom = [&](uint32_t n) {
    return Tf()->Article(Te()->Article(n).NumeroFichierExterne).CheminRelatif;
  };
  EXPECT_EQ(Nom(n1), u"Retard_SansFichier_1");
  EXPECT_EQ(Nom(n2), u"Retard_SansFichier_2");
  EXPECT_EQ(Te()->Article(n1).NumeroEntete, 0u);
  EXPECT_EQ(NombreFichiers(), 0u);
}

// A letter without a document goes whole, whatever its template's label
// (a label is no file name: its row names no file on disk).
TEST_F(Lettres, UneLettreSansFichierSeSupprimeQuelQueSoitLeLibelle) {
  IPtr<IServiceLettreEnvoyeeLocal> s = E->Service<IServiceLettreEnvoyeeLocal>();
  const struct {
    const char16_t* Libelle;
    const char16_t* Nom;
  } LCas[] = {{u"Absence/retard", u"Absence_retard_SansFichier_1"},
              {u"..\\..\\hors", u".._.._hors_SansFichier_1"},
              {u"../../hors", u".._.._hors_SansFichier_1"},
              {u"C:hors", u"C_hors_SansFichier_1"}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Libelle));
    uint32_t n = 0;
    s->CreerSansFichier(GI_Responsable, u"Mme Martin", 0, GI_Eleve, u"Lise", u"5B", 0, CM_Retard,
                        45000, c.Libelle, 0, {MLE_Courriel}, PCV_NEBRIX, n);
    const uint32_t f = Te()->Article(n).NumeroFichierExterne;
    EXPECT_EQ(Tf()->Article(f).CheminRelatif, c.Nom);
    EXPECT_EQ(Refus([&] { SE->Supprimer(n); }), "(rien)");
    EXPECT_FALSE(Te()->ArticleExiste(n));
    EXPECT_FALSE(Tf()->ArticleExiste(f));
  }
}

// A document gone from disk: the read fails and clears the flag; the
// shipped version of its name restores it and sets the flag again.
TEST_F(Lettres, UnFichierManquantEffaceLaPresenceEtLaRestaurationLaRend) {
  IPtr<IServiceLettreTypeServeur> sv = E->Service<IServiceLettreTypeServeur>();
  const uint32_t n = Modele(u"Convocation.cou", u"Convocation", "modifié");
  // No folder of shipped templates yet, then no template of that name.
  EXPECT_EQ(Refus([&] { S->RestaurerLettreOriginale(n); }),
            "Le répertoire contenant les lettres types originales n'existe pas.");
  Ecrire("base/Originaux/Autre.cou", "autre");
  EXPECT_EQ(Refus([&] { S->RestaurerLettreOriginale(n); }),
            "Le modèle original de la lettre type est introuvable sur le disque.");
  fs::remove(Chemin("base/Lettres/Convocation.cou"));
  TFluxSerialisable* f = nullptr;
  EXPECT_NE(Refus([&] { sv->RecupererStreamFichier(n, f); }), "");
  EXPECT_FALSE(Tl()->Article(n).FichierPresent);
  Ecrire("base/Originaux/Convocation.cou", "livré");
  S->RestaurerLettreOriginale(n);
  EXPECT_TRUE(Tl()->Article(n).FichierPresent);
  EXPECT_EQ(Lire("base/Lettres/Convocation.cou"), "livré");
  EXPECT_EQ(Tl()->Article(n).Libelle, u"Convocation");
  sv->RecupererStreamFichier(n, f);
  std::unique_ptr<TFluxSerialisable> LFlux(f);
  ASSERT_TRUE(LFlux);
  EXPECT_EQ(std::string(LFlux->Octets().begin(), LFlux->Octets().end()), "livré");
}

// Over the dispatch too, a failed read leaves the flag cleared.
TEST_F(Lettres, UneLectureDistanteEchoueeEffaceLaPresence) {
  const uint32_t n = Modele(u"Distant.cou", u"Distant", "x");
  fs::remove(Chemin("base/Lettres/Distant.cou"));
  const TDeclarationService* d = Declaration(u"TServiceLettreTypeServeur");
  ASSERT_TRUE(d);
  essai_structure::TAppelantDistant<IServiceLettreTypeServeur> LDistant(
      *E, *d, essai_structure::TConnexion::Consultation);
  TFluxSerialisable* f = nullptr;
  EXPECT_NE(Refus([&] { LDistant->RecupererStreamFichier(Tl()->GetIdent(n), f); }), "(rien)");
  delete f;
  EXPECT_FALSE(Tl()->Article(n).FichierPresent);
}

// A remote request runs in a transaction of its own that a failed read
// rolls back: the cleared flag outlives that rollback.
TEST_F(Lettres, LaPresenceEffaceeSurvitALAnnulationDeLAppel) {
  IPtr<IServiceLettreTypeServeur> sv = E->Service<IServiceLettreTypeServeur>();
  const uint32_t n = Modele(u"Requete.cou", u"Requete", "x");
  fs::remove(Chemin("base/Lettres/Requete.cou"));
  {
    TPorteeTransaction LRequete(B());
    TFluxSerialisable* f = nullptr;
    EXPECT_NE(Refus([&] { sv->RecupererStreamFichier(n, f); }), "(rien)");
    delete f;
  }
  EXPECT_FALSE(Tl()->Article(n).FichierPresent);
}

// Both reads carry the special authorisations 12 on their description.
TEST_F(Lettres, LesLecturesDeDocumentPortentLesAutorisations12) {
  for (const TGUID& g : {IServiceLettreTypeServeur::IID, IServiceLettreEnvoyeeServeur::IID}) {
    IPtr<IInfoServiceInvocable> i =
        As<IAvecInfoServiceInvocable>(E->Proxies.GetProxy(g))->GetInfoServiceInvocable();
    EXPECT_EQ(i->GetInfoMethodeDeNom(u"RecupererStreamFichier")->FAutorisationsSpeciales, 12u);
  }
}

// A deleted pupil: the letters about him or to him keep his name, not his
// number; the others are untouched.
TEST_F(Lettres, UnePersonneSupprimeeLaisseSonNomSansSonNumero) {
  const uint32_t e1 = E->Creer(u"Durand", u"Paul");
  const uint32_t e2 = E->Creer(u"Martin", u"Lise");
  const uint32_t l = Envoyee(u"l.cou", 45000, 0, e1);
  const uint32_t m = Envoyee(u"m.cou", 45000, 0, e2);
  SE->GererSuppressionCibleOuDestinataire(GI_Eleve, e1);
  EXPECT_EQ(Te()->Article(l).NumeroCible, 0u);
  EXPECT_EQ(Te()->Article(l).NomCible, u"Paul Durand");
  EXPECT_EQ(Te()->Article(m).NumeroCible, e2);
  EXPECT_EQ(Lire("base/Envoyees/l.cou"), "lettre");
}

}  // namespace test_lettres
}  // namespace tessaron
