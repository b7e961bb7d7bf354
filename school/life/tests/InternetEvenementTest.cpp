// The web agenda's events and the recipients and documents of events and
// news items: publication by genre, the deletion and its documents (one
// used elsewhere stays, one used by the event alone goes with its file),
// the recipients' checks, and the author a teacher's connection writes,
// in process and over the real dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "essais/DossierEssai.h"
#include "essais/RefusEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/TablesDesGenres.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/life/ServiceSco_DocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetCategorie.h"
#include "school/interfaces/life/ServiceSco_InternetEnumere.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_InternetInfosDiverses.h"
#include "school/interfaces/life/ServiceSco_InternetListeReponse.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualiteDocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementDocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_InternetReponseQuest.h"
#include "school/life/tests/BaseTransDocumentsEssai.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "service/base/ResultatBaseSco.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace essai_internet_evenements {

using essai::Refus;
using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using essai_dossiers::TEcoleDossiers;

// Drives the agenda event, recipient, document, news item, enumeration and category services on a
// small school base, then judges them by reading the tables and, for stored files, the disk. The
// fixture gives the base a transaction object and a folder for each kind of file used, then hands
// out services through the same proxies as the school itself. A test prepares rows with the
// fixture's helpers, calls a service and looks at what changed and what stayed. In-process calls
// exchange table numbers; the test over the dispatch exchanges Idents and converts them before
// reading a table. The lookup below serves that test and throws on an unknown name, so its result
// can be used as a reference.
const TDeclarationService& Declaration(const char16_t* ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return *d;
  throw Exception(u"non déclaré");
}

// Keeps one school, one transaction object and one event service for the length of a test. The
// short accessors reach the tables directly, so a check does not depend on the service whose
// effect it verifies.
class InternetEvenements : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The base is lent the transaction object for the length of the test. TearDown takes it off
    // again while both still exist, because the members are destroyed only after TearDown.
    TSetupBaseXi::SetBaseTrans(B(), Trans.get());
    // These pairs decide where files land: a document goes under base/DocJointEtablissement and a
    // category image under base/InternetCategorie. The paths written out in the tests rely on
    // these two folder names.
    B()->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            CheminU("base"), std::vector<essai::TGenreFichierExterneEssai>{
                                 {GFEX_DocJointEtablissement, u"DocJointEtablissement"},
                                 {GFEX_InternetCategorie, u"InternetCategorie"}}));
    CreerServicesFichierExterne(&E.Proxies, B(), B()->XiFichierExterne(), nullptr);
    S = E.Service<IServiceInternetEvenement>();
  }
  void TearDown() override {
    // The service reference is dropped first, so that it is gone before the base loses its
    // transaction object and the folder is torn down.
    S = nullptr;
    TSetupBaseXi::SetBaseTrans(B(), nullptr);
    essai::DossierEssai::TearDown();
  }
  TBaseXiSco* B() { return E.B(); }
  TXiInternetEvenement* Te() { return B()->XiInternetEvenement(); }
  TXiInternetRelationEvenementPublic* Tp() { return B()->XiInternetRelationEvenementPublic(); }
  TXiInternetRelationActualitePublic* Tap() { return B()->XiInternetRelationActualitePublic(); }
  TXiDocJointEtablissement* Td() { return B()->XiDocJointEtablissement(); }
  TXiInternetRelationEvenementDocJointEtablissement* Ted() {
    return B()->XiInternetRelationEvenementDocJointEtablissement();
  }
  TXiInternetRelationActualiteDocJointEtablissement* Tad() {
    return B()->XiInternetRelationActualiteDocJointEtablissement();
  }

  // Writes the row straight into the table, without the event service, so neither the author rule
  // nor any other check of that service takes part. The result is a table number, not an Ident.
  uint32_t Evenement(TypeGenreInternetEvenement AGenre = GIE_Autres, bool APublie = false,
                     TDateTime ADebut = 45000) {
    TypeInternetEvenement e;
    Te()->ValeursParDefaut(e);
    e.Genre = AGenre;
    e.Publie = APublie;
    e.DateDeDebut = ADebut;
    return Te()->CreerArticle(e);
  }
  // Made through E.Refs rather than a plain CreerArticle. The row also has a category number,
  // which the enumeration test reads back to prove that a refused change left it alone.
  uint32_t Actualite() {
    TypeInternetInfosDiverses a;
    B()->XiInternetInfosDiverses()->ValeursParDefaut(a);
    return E.Refs.Creer(B()->XiInternetInfosDiverses(), a);
  }
  uint32_t Groupe(const char16_t* ANom) {
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    // Both name fields receive the same text, so groups made with different names differ in each
    // of them.
    g.NomKIV = g.NomMALVERO = ANom;
    return E.Refs.Creer(B()->XiGroupe(), g);
  }
  // An establishment document kept as a file of that name.
  uint32_t Document(const UString& ANom) {
    TFluxSerialisable f;
    f.Octets().assign({'p', 'd', 'f'});
    // The service takes a pointer variable, not the stream itself. It points at a local here, so
    // the stream is lent for the call and ends with this helper.
    const TFluxSerialisable* p = &f;
    uint32_t n = 0;
    // The address is left empty and the name alone is given. That name becomes the file's name on
    // disk, so partage.pdf is found as base/DocJointEtablissement/partage.pdf.
    E.Service<IServiceDocJointEtablissement>()->CreerPieceJointe(u"", ANom, p, n);
    return n;
  }
  // The event comes first here but last in the service's own parameters. Member and event are both
  // uint32_t, so swapping them would compile without a word. The row is made through the service,
  // hence with its checks on the member and the event.
  uint32_t Public(uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t AMembre) {
    uint32_t n = 0;
    E.Service<IServiceInternetRelationEvenementPublic>()->AjouterPublicAEvenement(AGenre, AMembre,
                                                                                  AEvenement, n);
    return n;
  }

  TEcoleDossiers E;
  // Declared after E because its initialiser reads E.Base. Members are destroyed in reverse order,
  // so this object is released while the base still exists; moving it above E would break both.
  IPtr<essai_documents::TBaseTransDocumentsEssai> Trans =
      Nouveau<essai_documents::TBaseTransDocumentsEssai>(&*E.Base);
  IPtr<IServiceInternetEvenement> S;
};

TEST_F(InternetEvenements, PublierLesRencontresSeulement) {
  // One meeting is already published and one is not, with a class council and another kind of
  // event beside them. The call must reach both meetings and leave the two others unpublished.
  const uint32_t LPubliee = Evenement(GIE_Rencontre, true, 45010);
  const uint32_t LRencontre = Evenement(GIE_Rencontre, false, 45005);
  const uint32_t LConseil = Evenement(GIE_ConseilDeClasse, false);
  const uint32_t LAutre = Evenement(GIE_Autres, false);
  IPtr<IResultat> r =
      S->PublierEvenementsRessourceAgendaDeGenre(GIE_Rencontre, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(Te()->Article(LPubliee).Publie);
  EXPECT_TRUE(Te()->Article(LRencontre).Publie);
  EXPECT_FALSE(Te()->Article(LConseil).Publie);
  EXPECT_FALSE(Te()->Article(LAutre).Publie);
  ASSERT_TRUE(r);
  // Two meetings give two successes: the one published beforehand counts as much as the one that
  // changed.
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNbSucces(), 2);
  // No event of the genre: the answer of an empty array.
  Te()->Supprimer(LConseil);
  // The only class council has just been deleted, so the genre matches zero rows. Even the policy
  // that cancels on error must not treat this as a failure.
  EXPECT_NO_THROW(
      S->PublierEvenementsRessourceAgendaDeGenre(GIE_ConseilDeClasse, OOT_AnnulerSiErreur));
}

// A document the event alone uses goes with its file; one a news item uses
// too is only detached from the event.
TEST_F(InternetEvenements, SuppressionEtDocumentsPartages) {
  const uint32_t e = Evenement(), LAutre = Evenement(), a = Actualite();
  const uint32_t LPartage = Document(u"partage.pdf"), LSeul = Document(u"seul.pdf");
  // Of the four attachments, r1 and r2 belong to the event that will be deleted, r3 to the news
  // item and r4 to the other event. The shared document therefore still has two users once r1 is
  // gone.
  uint32_t r1 = 0, r2 = 0, r3 = 0, r4 = 0;
  auto sed = E.Service<IServiceInternetRelationEvenementDocJointEtablissement>();
  sed->Creer(LPartage, e, r1);
  sed->Creer(LSeul, e, r2);
  sed->Creer(LPartage, LAutre, r4);
  E.Service<IServiceInternetRelationActualiteDocJointEtablissement>()->Creer(LPartage, a, r3);
  // The same pupil is made a recipient of both events. A deletion that searched by pupil instead
  // of by event would also take LPublicAutre, and the last check of the first half would catch it.
  const uint32_t p = Public(e, InternetPublic_Eleve, E.Eleve());
  const uint32_t LPublicAutre = Public(LAutre, InternetPublic_Eleve, E.Eleve());
  // Stops the test if the file was never written; without this, its absence after the deletion
  // would prove nothing.
  ASSERT_TRUE(Existe("base/DocJointEtablissement/seul.pdf"));

  S->Supprimer(e);
  EXPECT_FALSE(Te()->ArticleExiste(e));
  EXPECT_FALSE(Tp()->ArticleExiste(p));
  EXPECT_FALSE(Ted()->ArticleExiste(r1));
  EXPECT_FALSE(Ted()->ArticleExiste(r2));
  EXPECT_FALSE(Td()->ArticleExiste(LSeul));
  EXPECT_FALSE(Existe("base/DocJointEtablissement/seul.pdf"));
  EXPECT_TRUE(Td()->ArticleExiste(LPartage));
  EXPECT_TRUE(Existe("base/DocJointEtablissement/partage.pdf"));
  EXPECT_TRUE(Tad()->ArticleExiste(r3));
  EXPECT_TRUE(Ted()->ArticleExiste(r4));
  EXPECT_TRUE(Tp()->ArticleExiste(LPublicAutre));

  // The document's own deletion takes every attachment and the file.
  E.Service<IServiceDocJointEtablissement>()->Supprimer(LPartage);
  EXPECT_FALSE(Tad()->ArticleExiste(r3));
  EXPECT_FALSE(Ted()->ArticleExiste(r4));
  EXPECT_FALSE(Existe("base/DocJointEtablissement/partage.pdf"));
  // The news item itself outlives the document it carried: the cascade stops at the attachment
  // rows.
  EXPECT_TRUE(B()->XiInternetInfosDiverses()->ArticleExiste(a));
}

TEST_F(InternetEvenements, AjoutDePublics) {
  auto sp = E.Service<IServiceInternetRelationEvenementPublic>();
  const uint32_t e = Evenement(), LEleve = E.Eleve();
  // Each row breaks one thing and gives the exception class expected. Zero is not treated alike on
  // both sides: member 0 is an invalid reference, whereas event 0 is reported as a missing row,
  // just like e + 50.
  const struct {
    const char* Cas;
    TypeGenreInternetPublic Genre;
    uint32_t Membre;
    uint32_t Evenement;
    const char* Classe;
  } KCas[] = {
      {"aucun membre", InternetPublic_Eleve, 0, e, "EExceptionReferencementInvalide"},
      {"membre absent", InternetPublic_Eleve, LEleve + 50, e, "EExceptionArticleInexistant"},
      {"un élève pris pour un groupe", InternetPublic_Groupe, LEleve + 50, e,
       "EExceptionArticleInexistant"},
      {"événement absent", InternetPublic_Eleve, LEleve, e + 50, "EExceptionArticleInexistant"},
      {"événement 0", InternetPublic_Eleve, LEleve, 0, "EExceptionArticleInexistant"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    uint32_t n = 99;
    try {
      sp->AjouterPublicAEvenement(c.Genre, c.Membre, c.Evenement, n);
      // A call that wrongly succeeds lands here. The failure is recorded without leaving the loop,
      // so the remaining cases still run.
      ADD_FAILURE() << "accepté";
    } catch (const Exception& x) {
      // The catch takes any Exception, but the class name must match exactly; a more general or
      // more derived class would fail the case.
      EXPECT_EQ(VersUtf8(x.NomClasse()), c.Classe);
    }
    // Checked after every case, so a refusal that left a row behind is pinned on the case that
    // caused it.
    EXPECT_EQ(Tp()->NbArticles(), 0);
  }
  // The array form, members of one kind: the one absent reported, the
  // others added.
  IPtr<IResultat> r = sp->AjouterTableauPublicsAEvenement(
      InternetPublic_Eleve, std::vector<uint32_t>{LEleve, LEleve + 50}, e,
      OOT_ContinuerSiErreurRetourSucces);
  // Of the two members sent, LEleve exists and LEleve + 50 does not, so one relation is stored and
  // one success is counted.
  EXPECT_EQ(Tp()->ListerPublicsDeLEvenement(e).size(), 1u);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNbSucces(), 1);
}

TEST_F(InternetEvenements, UnPublicUneFoisParActualite) {
  auto sa = E.Service<IServiceInternetRelationActualitePublic>();
  const uint32_t a = Actualite(), LEleve = E.Eleve();
  uint32_t n = 0, LSecond = 0;
  sa->AjouterPublicAActualite(InternetPublic_Eleve, LEleve, a, n);
  // The same pupil and item a second time is an error, not a silent no-op. The list that follows
  // must hold n alone, which shows that the refused call added nothing.
  EXPECT_THROW(sa->AjouterPublicAActualite(InternetPublic_Eleve, LEleve, a, LSecond),
               EExceptionCreationImpossible);
  EXPECT_EQ(Tap()->ListerPublicsDeLActualite(a), std::vector<uint32_t>{n});
  EXPECT_FALSE(Tap()->Article(n).ActualiteLu);
  // The read flag belongs to the recipient's relation, not to the news item, and starts false when
  // the relation is created.
  sa->ModifierActualiteLu(n, true);
  EXPECT_TRUE(Tap()->Article(n).ActualiteLu);
}

TEST_F(InternetEvenements, ModifierGroupe) {
  auto sp = E.Service<IServiceInternetRelationEvenementPublic>();
  const uint32_t e = Evenement();
  const uint32_t g1 = Groupe(u"G1"), g2 = Groupe(u"G2"), g3 = Groupe(u"G3");
  const uint32_t r1 = Public(e, InternetPublic_Groupe, g1);
  const uint32_t r2 = Public(e, InternetPublic_Groupe, g2);
  const uint32_t LEleve = Public(e, InternetPublic_Eleve, E.Eleve());
  // Giving a relation the group it already has is accepted: the rule of one relation for each
  // group and event must not count the row being modified as its own duplicate.
  sp->ModifierGroupe(r1, g1);
  EXPECT_EQ(Tp()->Article(r1).NumeroPublic, g1);
  // A relation made for a pupil cannot be turned into a group's: the genre stored in the row
  // decides, even though g1 is a perfectly valid group.
  EXPECT_EQ(Refus([&] { sp->ModifierGroupe(LEleve, g1); }),
            "Le genre de la ressource est incompatible avec la modification");
  // A group the event already has: the table refuses the second.
  EXPECT_THROW(sp->ModifierGroupe(r1, g2), EExceptionModificationImpossible);
  // The array: the pupil's relation fails unreported, the group moves.
  sp->ModifierGroupeTableau(std::vector<uint32_t>{LEleve, r2}, g3, OOT_ContinuerSiErreur);
  EXPECT_EQ(Tp()->Article(r2).NumeroPublic, g3);
  // The array call raised nothing for the pupil's relation, so its genre is read back to show that
  // the entry was skipped, not converted.
  EXPECT_EQ(Tp()->Article(LEleve).GenrePublic, InternetPublic_Eleve);
  // Under the cancelling policy, the failure undoes the group moved first.
  EXPECT_ANY_THROW(
      sp->ModifierGroupeTableau(std::vector<uint32_t>{r2, LEleve}, g2, OOT_AnnulerSiErreur));
  // r2 had left g2 for g3, so g2 was free and its move could succeed before LEleve failed. Reading
  // g3 again therefore shows a real rollback, not a move that was never made.
  EXPECT_EQ(Tp()->Article(r2).NumeroPublic, g3);
}

TEST_F(InternetEvenements, CreerTelQuel) {
  uint32_t n = 0;
  // The start, 45010, falls after the end, 45000, and the first time, 0.75, after the second, 0.5.
  // The service neither swaps nor refuses them, and session 7 is stored although the test creates
  // no session.
  S->Creer(u"Sortie", 45010, 45000, 0.75, 0.5, false, 255, u"", TypeListeInternetPublics{}, true,
           GIE_Autres, 7, GIA_Administratif, 0, true, n);
  const TypeInternetEvenement& e = Te()->Article(n);
  EXPECT_EQ(e.DateDeDebut, TDateTime(45010));
  EXPECT_EQ(e.DateDeFin, TDateTime(45000));
  EXPECT_EQ(e.IdentKIVSession, 7u);
  EXPECT_EQ(e.NumeroRessourceAgenda, 0u);
  EXPECT_TRUE(e.Verrouille);
}

// A teacher or staff member writes as himself whatever he names; an
// administrator names anyone.
TEST_F(InternetEvenements, AuteurDeLaConnexion) {
  TypeProfesseur p;
  B()->XiProfesseur()->ValeursParDefaut(p);
  const uint32_t LProf = E.Refs.Creer(B()->XiProfesseur(), p);
  p.Nom = u"AUTRE";
  const uint32_t LAutre = E.Refs.Creer(B()->XiProfesseur(), p);
  // Every case asks for LAutre as author. Only the teacher without administrator rights is
  // overridden and gets LProf; the teacher who administers and the plain user obtain the author
  // they named.
  const struct {
    const char* Cas;
    TGenreConnexion Genre;
    bool Administrateur;
    TypeGenreIndividuAuteur GenreAttendu;
    uint32_t NumeroAttendu;
  } KCas[] = {
      {"professeur", TGenreConnexion::Professeur, false, GIA_Professeur, LProf},
      {"professeur administrateur", TGenreConnexion::Professeur, true, GIA_Professeur, LAutre},
      {"utilisateur", TGenreConnexion::Utilisateur, false, GIA_Professeur, LAutre},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // The connection holds for one turn of the loop and must cover all three calls below, since
    // each of them consults the author rule. The next case starts with a connection of its own.
    TSousConnexion LConnexion(c.Genre, LProf, c.Administrateur);
    uint32_t n = 0;
    S->Creer(u"Réunion", 45000, 45000, 0, 0, true, 0, u"", TypeListeInternetPublics{}, false,
             GIE_Autres, 0, GIA_Professeur, LAutre, false, n);
    EXPECT_EQ(Te()->Article(n).GenreIndividu, c.GenreAttendu);
    EXPECT_EQ(Te()->Article(n).NumeroIndividu, c.NumeroAttendu);
    S->ModifierIndividu(n, GIA_Administratif, 0);
    // States the rule once for the two checks that depend on it: the author is imposed on a
    // teacher who is not an administrator, and on nobody else in the table.
    const bool LImpose = c.Genre == TGenreConnexion::Professeur && !c.Administrateur;
    EXPECT_EQ(Te()->Article(n).GenreIndividu, LImpose ? GIA_Professeur : GIA_Administratif);
    TypeInternetEvenement m;
    Te()->ValeursParDefaut(m);
    m.GenreIndividu = GIA_Professeur;
    m.NumeroIndividu = LAutre;
    // The model is a third way to name an author, this time inside a record. The call overwrites
    // n, so the check below reads the new event and not the one modified above.
    S->CreerSurModele(m, n);
    EXPECT_EQ(Te()->Article(n).NumeroIndividu, LImpose ? LProf : LAutre);
  }
}

// Over the real dispatch: the Idents decoded, the teacher's connection
// still its own author whatever it sends.
TEST_F(InternetEvenements, AuteurParLeDispatch) {
  TypeProfesseur p;
  B()->XiProfesseur()->ValeursParDefaut(p);
  const uint32_t LProf = E.Refs.Creer(B()->XiProfesseur(), p);
  p.Nom = u"AUTRE";
  const uint32_t LAutre = E.Refs.Creer(B()->XiProfesseur(), p);
  // The tables are listed by author genre, so that the genre sent with a call tells which table
  // the author's number belongs to.
  const std::vector<TXiClientServeur_*> LAuteurs = TablesDuGenreIndividuAuteur(*B()->GenresAssoc());
  essai_structure::TAppelantDistant<IServiceInternetEvenement> c(
      E, Declaration(u"TServiceInternetEvenement"), essai_structure::TConnexion::Modification,
      [&](IInfoServiceInvocable* i) {
        // Both methods called below carry an author, so both need this pairing of ANumeroIndividu
        // with AGenreIndividu. The bound passed is the last index of the list: with three tables
        // it would be 2. A further method taking an author would have to be added here.
        for (const char16_t* m : {u"Creer", u"ModifierIndividu"})
          DeclarerSerialisateurNumeroEtGenreArticle(
              i, m, u"ANumeroIndividu", int32_t(LAuteurs.size()) - 1, LAuteurs, u"AGenreIndividu");
      });
  // The caller above is given a kind of connection but no person; the teacher's identity comes
  // from this object. It must stay alive through both remote calls.
  TSousConnexion LConnexion(TGenreConnexion::Professeur, LProf);
  uint32_t n = 0;
  c->Creer(u"Réunion", 45000, 45000, 0, 0, true, 0, u"", TypeListeInternetPublics{}, false,
           GIE_Autres, 0, GIA_Professeur, LAutre, false, n);
  // The remote creation returns an Ident, so it is turned into a table number before any table is
  // read. The later remote call takes n again, not LCree.
  const uint32_t LCree = Te()->GetNumeroParIdent(n);
  ASSERT_TRUE(Te()->ArticleExiste(LCree));
  EXPECT_EQ(Te()->Article(LCree).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(Te()->Article(LCree).NumeroIndividu, LProf);
  c->ModifierIndividu(n, GIA_Administratif, 0);
  EXPECT_EQ(Te()->Article(LCree).NumeroIndividu, LProf);
}

// A news item's deletion takes its answers, recipients and attachments; a
// document an event uses too stays.
TEST_F(InternetEvenements, SuppressionDUneActualite) {
  const uint32_t a = Actualite(), LAutre = Actualite(), e = Evenement();
  const uint32_t LPartage = Document(u"partage.pdf"), LSeul = Document(u"seul.pdf");
  auto sad = E.Service<IServiceInternetRelationActualiteDocJointEtablissement>();
  // r1, r2, q1 and p hang on the item to be deleted and must go with it. r3 belongs to the event
  // and q2 to the other item, so both must stay.
  uint32_t r1 = 0, r2 = 0, r3 = 0, q1 = 0, q2 = 0, p = 0;
  sad->Creer(LPartage, a, r1);
  sad->Creer(LSeul, a, r2);
  E.Service<IServiceInternetRelationEvenementDocJointEtablissement>()->Creer(LPartage, e, r3);
  E.Service<IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(
      InternetPublic_Eleve, E.Eleve(), a, p);
  auto sr = E.Service<IServiceInternetReponseQuest>();
  sr->Creer(a, E.Eleve(), 45000, TypeDomaineHebdomadaire{}, u"oui", true, q1);
  // The same pupil answers the other item too, which shows that uniqueness applies to the pair of
  // pupil and item, and that the deletion picks answers by item.
  sr->Creer(LAutre, E.Eleve(), 45000, TypeDomaineHebdomadaire{}, u"non", true, q2);
  // One answer a pupil and item.
  uint32_t LSeconde = 0;
  // A different date, text and flag do not make it a different answer: the pupil and the item
  // alone decide the refusal.
  EXPECT_THROW(sr->Creer(a, E.Eleve(), 45001, TypeDomaineHebdomadaire{}, u"", false, LSeconde),
               EExceptionCreationImpossible);

  E.Service<IServiceInternetInfosDiverses>()->Supprimer(a);
  EXPECT_FALSE(B()->XiInternetInfosDiverses()->ArticleExiste(a));
  EXPECT_FALSE(B()->XiInternetReponseQuest()->ArticleExiste(q1));
  EXPECT_TRUE(B()->XiInternetReponseQuest()->ArticleExiste(q2));
  EXPECT_FALSE(Tap()->ArticleExiste(p));
  EXPECT_FALSE(Tad()->ArticleExiste(r1));
  EXPECT_FALSE(Td()->ArticleExiste(LSeul));
  EXPECT_FALSE(Existe("base/DocJointEtablissement/seul.pdf"));
  EXPECT_TRUE(Td()->ArticleExiste(LPartage));
  EXPECT_TRUE(Ted()->ArticleExiste(r3));
}

TEST_F(InternetEvenements, EnumerationEtCategorieDUneActualite) {
  auto si = E.Service<IServiceInternetInfosDiverses>();
  auto se = E.Service<IServiceInternetEnumere>();
  auto sl = E.Service<IServiceInternetListeReponse>();
  uint32_t LEnumere = 0, LPris = 0;
  se->Creer(u"Oui ou non", false, LEnumere);
  // The name alone must be unique: the boolean differs from the first creation and the name is
  // refused all the same. Renaming, tried two lines further on, obeys the same rule.
  EXPECT_THROW(se->Creer(u"Oui ou non", true, LPris), EExceptionCreationImpossible);
  se->Creer(u"Couleurs", true, LPris);
  EXPECT_THROW(se->ModifierNom(LPris, u"Oui ou non"), EExceptionModificationImpossible);
  const uint32_t a = Actualite();
  const uint32_t LCategorie = B()->XiInternetInfosDiverses()->Article(a).NumeroCategorie;
  si->ModifierEnumere(a, LEnumere);
  si->ModifierGenreReponse(a, TypeGenreReponseInternetInfosDiverses::Enumere);
  // The sum plus ten is larger than either enumeration's number, so it names neither: with 1 and 2
  // it gives 13.
  EXPECT_THROW(si->ModifierEnumere(a, LEnumere + LPris + 10), EExceptionArticleInexistant);
  // A news item must keep a category, so 0 is refused here, whereas an enumeration of 0 is
  // accepted at the end of the test and means none.
  EXPECT_THROW(si->ModifierCategorieActualite(a, 0), EExceptionArticleInexistant);
  EXPECT_EQ(B()->XiInternetInfosDiverses()->Article(a).NumeroEnumere, LEnumere);
  EXPECT_EQ(B()->XiInternetInfosDiverses()->Article(a).NumeroCategorie, LCategorie);

  // Entries: ranks as given, texts unique in the enumeration.
  uint32_t l1 = 0, l2 = 0, l3 = 0, LMeme = 0, LRefuse = 0;
  sl->Creer(LEnumere, 1, u"Oui", l1);
  sl->Creer(LEnumere, 2, u"Non", l2);
  sl->Creer(LEnumere, 3, u"Sans avis", l3);
  // The same text is free in another enumeration. This entry also serves as the witness that
  // deleting the first enumeration leaves other lists alone.
  sl->Creer(LPris, 1, u"Oui", LMeme);
  EXPECT_THROW(sl->Creer(LEnumere, 4, u"Oui", LRefuse), EExceptionCreationImpossible);
  // Rank 1 is already held by l1. The change is accepted, l1 is not pushed down, and deleting l2
  // afterwards renumbers nothing, so both remaining entries read 1.
  sl->ModifierRangAffiche(l3, 1);
  sl->Supprimer(l2);
  EXPECT_EQ(B()->XiInternetListeReponse()->Article(l1).RangAffiche, 1u);
  EXPECT_EQ(B()->XiInternetListeReponse()->Article(l3).RangAffiche, 1u);

  // The enumeration's deletion detaches it and takes its entries only.
  se->Supprimer(LEnumere);
  EXPECT_EQ(B()->XiInternetInfosDiverses()->Article(a).NumeroEnumere, 0u);
  // The item keeps its enumerated kind of answer although it no longer has an enumeration, so code
  // reading such an item must cope with enumeration 0.
  EXPECT_EQ(B()->XiInternetInfosDiverses()->Article(a).GenreReponse,
            TypeGenreReponseInternetInfosDiverses::Enumere);
  EXPECT_FALSE(B()->XiInternetListeReponse()->ArticleExiste(l1));
  EXPECT_FALSE(B()->XiInternetListeReponse()->ArticleExiste(l3));
  EXPECT_TRUE(B()->XiInternetListeReponse()->ArticleExiste(LMeme));
  si->ModifierEnumere(a, 0);
}

// A category's image: its bytes as given under "<Ident>.jpg", read back
// whole; a second image replaces the first one's content.
TEST_F(InternetEvenements, ImageDUneCategorie) {
  auto sc = E.Service<IServiceInternetCategorie>();
  uint32_t c = 0, LSans = 0;
  sc->Creer(u"Sorties", true, true, c);
  sc->Creer(u"Divers", false, false, LSans);
  auto Flux = [](const std::string& AOctets) {
    TFluxSerialisable f;
    f.Octets().assign(AOctets.begin(), AOctets.end());
    return f;
  };
  // The content is deliberately not a JPEG: the service stores bytes and does not look at the
  // format, although the file ends in .jpg.
  TFluxSerialisable f = Flux("pas un jpeg");
  const TFluxSerialisable* p = &f;
  sc->CreerImage(c, p);
  // The file is named after the category's Ident, not its table number c, so the path has to go
  // through GetIdent.
  const std::string LNom =
      "base/InternetCategorie/" + std::to_string(B()->XiInternetCategorie()->GetIdent(c)) + ".jpg";
  EXPECT_EQ(Lire(LNom), "pas un jpeg");
  // The row number and the row count are taken before the second image, to show that replacing the
  // content reuses the same file row and does not add one.
  const uint32_t LFichier = B()->XiInternetCategorie()->Article(c).NumeroFichierExterne;
  const int32_t LFichiers = B()->XiFichierExterne()->NbArticles();
  TFluxSerialisable g = Flux("seconde");
  p = &g;
  sc->CreerImage(c, p);
  EXPECT_EQ(Lire(LNom), "seconde");
  EXPECT_EQ(B()->XiInternetCategorie()->Article(c).NumeroFichierExterne, LFichier);
  EXPECT_EQ(B()->XiFichierExterne()->NbArticles(), LFichiers);
  // The service hands back a stream that the caller must free. The unique_ptr takes it over before
  // the first assertion, so a failing check does not leak it.
  TFluxSerialisable* LLu = nullptr;
  E.Service<IServiceInternetCategorieServeur>()->LireImage(c, LLu);
  std::unique_ptr<TFluxSerialisable> LLue(LLu);
  ASSERT_TRUE(LLue);
  EXPECT_EQ(std::string(LLue->Octets().begin(), LLue->Octets().end()), "seconde");

  // Without image: ModifierImage raises and changes nothing; SupprimerImage
  // does nothing, as for no category.
  EXPECT_ANY_THROW(sc->ModifierImage(LSans, p));
  EXPECT_EQ(B()->XiInternetCategorie()->Article(LSans).NumeroFichierExterne, 0u);
  EXPECT_NO_THROW(sc->SupprimerImage(LSans, true));
  // A number larger than both categories names none, and the deletion still passes quietly, unlike
  // ModifierImage, which raised for a category without an image.
  EXPECT_NO_THROW(sc->SupprimerImage(c + LSans + 10, true));
  // The record goes, the physical file stays.
  sc->SupprimerImage(c, false);
  EXPECT_EQ(B()->XiInternetCategorie()->Article(c).NumeroFichierExterne, 0u);
  EXPECT_FALSE(B()->XiFichierExterne()->ArticleExiste(LFichier));
  // The false passed to SupprimerImage is what keeps the file. The category and the file table
  // have both forgotten it, so nothing in the base leads to it any more.
  EXPECT_TRUE(Existe(LNom));
}

// A category's deletion takes its news items with their answers, then its
// image file.
TEST_F(InternetEvenements, SuppressionDUneCategorie) {
  auto sc = E.Service<IServiceInternetCategorie>();
  uint32_t c = 0, a = 0, q = 0;
  sc->Creer(u"Sorties", true, true, c);
  TFluxSerialisable f;
  f.Octets().assign({'j', 'p', 'g'});
  const TFluxSerialisable* p = &f;
  sc->CreerImage(c, p);
  const std::string LNom =
      "base/InternetCategorie/" + std::to_string(B()->XiInternetCategorie()->GetIdent(c)) + ".jpg";
  // Makes sure the image was really written, since its absence at the end is the proof that the
  // deletion removed it.
  ASSERT_TRUE(Existe(LNom));
  E.Service<IServiceInternetInfosDiverses>()->Creer(
      c, 0, u"Cross", u"", u"", TypeGenreReponseInternetInfosDiverses::Textuelle, 45000, 45000,
      45010, true, u"Viendrez-vous ?", 100, GIA_Administratif, 0, a);
  E.Service<IServiceInternetReponseQuest>()->Creer(a, E.Eleve(), 45001, TypeDomaineHebdomadaire{},
                                                   u"oui", true, q);
  // This item is not in the deleted category and shows that the cascade is limited to that
  // category's own items.
  const uint32_t LAutre = Actualite();
  sc->Supprimer(c);
  EXPECT_FALSE(B()->XiInternetCategorie()->ArticleExiste(c));
  EXPECT_FALSE(B()->XiInternetInfosDiverses()->ArticleExiste(a));
  EXPECT_FALSE(B()->XiInternetReponseQuest()->ArticleExiste(q));
  EXPECT_TRUE(B()->XiInternetInfosDiverses()->ArticleExiste(LAutre));
  EXPECT_FALSE(Existe(LNom));
}

// New content for an establishment document: its file rewritten, the
// address given or else the file's name.
TEST_F(InternetEvenements, NouveauContenuDUnDocument) {
  const uint32_t d = Document(u"menu.pdf");
  auto sd = E.Service<IServiceDocJointEtablissement>();
  TFluxSerialisable f;
  f.Octets().assign({'n', 'e', 'u', 'f'});
  const TFluxSerialisable* p = &f;
  // The address is recorded as plain text: the bytes still go to menu.pdf in the documents folder,
  // and the path it names is not where the content is written.
  sd->Modifier(d, u"C:\\menus\\semaine.pdf", p);
  EXPECT_EQ(Lire("base/DocJointEtablissement/menu.pdf"), "neuf");
  EXPECT_EQ(Td()->Article(d).LienExterne.AdressePhysique, u"C:\\menus\\semaine.pdf");
  sd->Modifier(d, u"", p);
  // An empty address replaces the earlier one instead of keeping it, and falls back on the name of
  // the stored file.
  EXPECT_EQ(Td()->Article(d).LienExterne.AdressePhysique, u"menu.pdf");
  EXPECT_ANY_THROW(sd->Modifier(d + 10, u"", p));
}

}  // namespace essai_internet_evenements
}  // namespace tessaron
