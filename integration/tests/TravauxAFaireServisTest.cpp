// A progression folder's homework laid out over loopback by the built
// server program's client on a base of a teacher and a course placed
// every week from 1 to 40, whose week-5 entry exists: the modifying
// user lays it out on weeks 5 and 6 twice, the courses array bound to the
// client's copy of the base; a course still to place is refused. It visas
// the week-5 entry in an inspector's name; in the teacher's, which the base
// file cannot keep, it is refused. After SIGTERM and a restart the base
// reads back whole: each week's entry holds one copy, linked to the folder
// element and holding its document, and the one visa names the inspector.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_TravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

using essai::Refus;
namespace essai_travaux_servis {
namespace {

namespace fs = std::filesystem;

// Both ends are included: Semaines(5, 6) is weeks 5 and 6, and Semaines(5, 5) is week 5 alone.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// The Idents of the fixture.
struct TFixture {
  // Idents are kept rather than row numbers because the base is read again from other files. Each
  // reader turns an Ident into its own number with GetNumeroParIdent. EcrireFixture fills the
  // fields by position, so their order here must match its return.
  uint32_t Professeur = 0, Inspecteur = 0, Cours = 0, CoursAPoser = 0, Travail = 0, Placement = 0,
           Entree5 = 0;
};

// Builds the rows in memory, writes them to AFichier and returns their Idents. The writer is bound
// to the base before the first row is created. A failed write ends in an exception, so no test
// goes on with a half-made file.
TFixture EcrireFixture(const fs::path& AFichier) {
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LEcriture;
  LEcriture.Lier(&*b);
  TReferencesRequisesEssai R;
  TypeProfesseur x;
  b->XiProfesseur()->ValeursParDefaut(x);
  x.Nom = u"DURAND";
  const uint32_t p = R.Creer(b->XiProfesseur(), x);
  TypeInspecteurPedagogique i;
  b->XiInspecteurPedagogique()->ValeursParDefaut(i);
  i.Nom = u"MARTIN";
  const uint32_t LInspecteur = R.Creer(b->XiInspecteurPedagogique(), i);
  // Creates a course in the given state together with its link to the teacher, and returns the
  // course's number. Both courses of the fixture come from here, so they differ in nothing but
  // their state.
  auto LCours = [&](TypeEtatCours AEtat) {
    TypeCours k;
    b->XiCours()->ValeursParDefaut(k);
    k.Place = 8;
    k.Duree = 1;
    k.Periode = TypeGenrePeriode::SemaineAB;
    k.Etat = AEtat;
    k.DomaineCours = k.DomainePotentiel = Semaines(1, 40);
    const uint32_t n = R.Creer(b->XiCours(), k);
    // The course is its own parent, and its number is known only once the row exists. Hence the
    // creation, the reading back and the second write.
    k = b->XiCours()->Article(n);
    k.NumeroCoursPere = n;
    b->XiCours()->Modifier(n, k);
    TypeRelationCoursRessource l;
    b->XiRelationCoursRessource()->ValeursParDefaut(l);
    l.NumeroCours = n;
    l.GenreRessource = TypeGenreRessource::Professeur;
    l.NumeroRessource = p;
    l.DomaineRelation = Semaines(1, 52);
    R.Creer(b->XiRelationCoursRessource(), l);
    return n;
  };
  // The first course can receive homework; the second is there to be refused.
  const uint32_t c = LCours(TypeEtatCours::Pose), LAPoser = LCours(TypeEtatCours::APoser);
  TypeCahierDeTexte e;
  b->XiCahierDeTexte()->ValeursParDefaut(e);
  e.NumeroCours = c;
  // Week 5 has its entry beforehand and week 6 has none, so the layout meets both cases: an entry
  // to reuse and one to make.
  e.Domaine = Semaines(5, 5);
  const uint32_t LEntree5 = R.Creer(b->XiCahierDeTexte(), e);

  TypeProgression g;
  b->XiProgression()->ValeursParDefaut(g);
  g.Titre = u"Maths 6e";
  TypeDossierProgression d;
  b->XiDossierProgression()->ValeursParDefaut(d);
  // The progression has to exist first, since the folder stores its number.
  d.NumeroProgression = R.Creer(b->XiProgression(), g);
  d.Titre = u"Fractions";
  const uint32_t LDossier = R.Creer(b->XiDossierProgression(), d);
  TypeTravailAFaire t;
  t.Libelle = u"exercice 3";
  t.GenreTAF = G2_AFaire;
  const uint32_t LTravail = R.Creer(b->XiTravailAFaire(), t);
  TypeRelationDossierProgressionElement l;
  l.GenreElementCDT = tGECDT_TravailAFaire;
  l.NumeroElementCDT = LTravail;
  l.NumeroDossierProgression = LDossier;
  l.Ordre = 1;
  l.NumeroProfesseur = p;
  // This placement of the homework in the folder is what each laid-out copy must point back to
  // after the restart.
  const uint32_t LPlacement = R.Creer(b->XiRelationDossierProgressionElement(), l);
  TypeDocumentJoint j;
  b->XiDocumentJoint()->ValeursParDefaut(j);
  j.NumeroProfesseur = p;
  j.LienExterne.NatureDocument = DJ_URL;
  j.LienExterne.LibellePublie = u"fiche";
  R.Creer(b->XiRelationDocumentJointTAF(),
          TypeRelationDocumentJointTAF{0, tGECDT_TravailAFaire, LTravail,
                                       R.Creer(b->XiDocumentJoint(), j)});

  // The writer returns its error as an object instead of throwing. It is turned into an exception
  // here, which fails the calling test with the error's text.
  const IPtr<IErreur> r = LEcriture.Creer(AFichier.string());
  if (r && r->EstErreur()) throw std::runtime_error(banc::TexteErreur(r));
  return TFixture{b->XiProfesseur()->GetIdent(p),
                  b->XiInspecteurPedagogique()->GetIdent(LInspecteur),
                  b->XiCours()->GetIdent(c),
                  b->XiCours()->GetIdent(LAPoser),
                  b->XiTravailAFaire()->GetIdent(LTravail),
                  b->XiRelationDossierProgressionElement()->GetIdent(LPlacement),
                  b->XiCahierDeTexte()->GetIdent(LEntree5)};
}

TEST(TravauxAFaireServis, LesCopiesDesSemainesEtLeVisaTiennentApresLeRedemarrage) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  const fs::path LFichier = LServeur.Instance / "Bases/Tessaron.kiv";
  fs::create_directories(LFichier.parent_path());
  const TFixture f = EcrireFixture(LFichier);
  // The client's copy binds the numbers it sends, its own, to the Idents
  // on the wire.
  const fs::path LFichierCopie = LServeur.Instance / "CopieClient.kiv";
  // Copied before the server starts, so the client's file has the same rows and Idents as the
  // served one while staying a separate file.
  fs::copy_file(LFichier, LFichierCopie);
  essai::TBaseServieRelue LCopie(LFichierCopie);
  ASSERT_EQ(LCopie.Erreur, "");
  const uint32_t p = LCopie->XiProfesseur()->GetNumeroParIdent(f.Professeur),
                 k = LCopie->XiCours()->GetNumeroParIdent(f.Cours),
                 a = LCopie->XiCours()->GetNumeroParIdent(f.CoursAPoser),
                 t = LCopie->XiTravailAFaire()->GetNumeroParIdent(f.Travail);
  // A zero number means that the Ident was not found in the copy; the calls below would then name
  // no row.
  ASSERT_TRUE(p && k && a && t);

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    // The client lives in this block so that it is gone before the server is restarted.
    essai::TClientBaseServie c(LServeur);
    TListeProxiesServicesInvocables LRecus;
    ASSERT_EQ(Refus([&] {
                c.Client.RecupererProxies(1, c.Liste, 2, LRecus,
                                          Nouveau<TContexteSerialisationNetBase>(LCopie.Net()));
              }),
              "(rien)");
    const auto s = As<IServiceTravailAFaire>(LRecus.GetProxy(IServiceTravailAFaire::IID));
    ASSERT_TRUE(s);
    // The two lists run in parallel: the course at one position takes the weeks at the same
    // position.
    const TypeCoursDomaine LDeuxSemaines{{k}, {Semaines(5, 6)}};
    for (int LFois = 0; LFois < 2; ++LFois)
      EXPECT_EQ(Refus([&] { s->AffecterAuCoursEtDomaine(p, t, LDeuxSemaines); }), "(rien)");
    // The placed course comes first in the list and could take week 7 by itself. The refusal of
    // the second must cancel it too, which the search for a week 7 entry checks after the restart.
    EXPECT_EQ(Refus([&] {
                s->AffecterAuCoursEtDomaine(
                    p, t, TypeCoursDomaine{{k, a}, {Semaines(7, 7), Semaines(7, 7)}});
              }),
              "TAF affecté à cours non placé");
    // The author travels as its kind, then its Ident (no table on this
    // side), and the entry as its Ident.
    IPtr<IInfoServiceInvocable> LInfo = InfoServiceInvocable<IServiceVisaCahierDeTexte>();
    // The list is indexed by the kind of person, hence the size of the last kind plus one. The
    // last index is passed on as the upper bound.
    const std::vector<TXiClientServeur_*> LSansTables(size_t(GIA_PersonnelHistorique) + 1, nullptr);
    DeclarerSerialisateurNumeroEtGenreArticle(&*LInfo, u"Creer", u"ANumeroIndividu",
                                              int32_t(LSansTables.size()) - 1, LSansTables,
                                              u"AGenreIndividu");
    // The proxy is made from LInfo after the serialiser has been declared on it.
    const auto v = As<IServiceVisaCahierDeTexte>(c.Client.Proxy(LInfo, 1, c.Liste));
    uint32_t LVisa = 0;
    EXPECT_EQ(Refus([&] {
                v->Creer(f.Entree5, GIA_Professeur, f.Professeur, TDateTime(45730.5), LVisa);
              }),
              "Individu inexistant");
    EXPECT_EQ(Refus([&] {
                v->Creer(f.Entree5, GIA_Inspecteur, f.Inspecteur, TDateTime(45730.5), LVisa);
              }),
              "(rien)");
    EXPECT_NE(LVisa, 0u);
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  // Numbers are looked up afresh in the reread base; those of the client's copy are not reused.
  const uint32_t LCours = b->XiCours()->GetNumeroParIdent(f.Cours);
  const uint32_t P = b->XiRelationDossierProgressionElement()->GetNumeroParIdent(f.Placement);
  TXiRelationCahierDeTexteElement* r = b->XiRelationCahierDeTexteElement();
  for (int32_t w : {5, 6}) {
    SCOPED_TRACE(w);
    const uint32_t LEntree = b->XiCahierDeTexte()->ChercherCahierDeTexte(LCours, w);
    ASSERT_NE(LEntree, 0u);
    const std::vector<uint32_t> l = r->ListerRelationsDuCahierDeTexte(LEntree);
    ASSERT_EQ(l.size(), 1u) << "the second layout replaced the first copy";
    const TypeRelationCahierDeTexteElement& x = r->Article(l[0]);
    EXPECT_EQ(x.GenreElementCDT, tGECDT_TravailAFaire);
    EXPECT_EQ(x.NumeroRelationDossierProgressionElement, P);
    EXPECT_EQ(b->XiTravailAFaire()->Article(x.NumeroElementCDT).Libelle, u"exercice 3");
    EXPECT_EQ(b->XiRelationDocumentJointTAF()
                  ->ListerRelationsDeLElement(x.NumeroElementCDT, tGECDT_TravailAFaire)
                  .size(),
              1u);
  }
  EXPECT_EQ(b->XiCahierDeTexte()->ChercherCahierDeTexte(LCours, 7), 0u) << "undone";
  // One source plus copies for weeks 5 and 6 makes 3. Had the second layout left the first one's
  // copies behind, there would be 5.
  EXPECT_EQ(b->XiTravailAFaire()->NbArticles(), 3) << "the source and one copy a week";
  // Two visas were asked for and the teacher's was refused. The count is asserted because front()
  // on an empty list is undefined.
  ASSERT_EQ(b->XiVisaCahierDeTexte()->NbArticles(), 1);
  const TypeVisaCahierDeTexte& LVu =
      b->XiVisaCahierDeTexte()->Article(b->XiVisaCahierDeTexte()->GetNumerosArticles().front());
  EXPECT_EQ(LVu.NumeroCahierDeTexte, b->XiCahierDeTexte()->GetNumeroParIdent(f.Entree5));
  EXPECT_EQ(LVu.GenreIndividu, GIA_Inspecteur);
  EXPECT_EQ(LVu.NumeroIndividu, b->XiInspecteurPedagogique()->GetNumeroParIdent(f.Inspecteur));
  // The half is exact in binary, so the date can be compared for strict equality after its trip
  // through the wire and the file.
  EXPECT_EQ(LVu.DateVisa.Valeur, 45730.5);
}

}  // namespace
}  // namespace essai_travaux_servis
}  // namespace tessaron
