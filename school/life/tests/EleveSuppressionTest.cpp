// A pupil's deletion: the referring tables walked in order through their
// owners (recording doubles), the flags they get, the history kept under a
// historic pupil, the logins and contact details gone but the import
// login, the responsibles detached, and an owner refusing the whole deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/life/SuppressionEleve.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_Dispense.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/TableSco_RelationFamille.h"

namespace tessaron {
namespace test_suppression_eleve {

using essai_vie_scolaire::TVieScolaireEssai;

// An owner that records each array it is handed, with its option, and
// deletes the articles at table level.
template <class I, class N>
class TProprietaireEssai : public TObjetInterfacable, public N {
 public:
  TS_CLASSE(TProprietaireEssai, TObjetInterfacable)
  TS_INTERFACES(I)
  TProprietaireEssai(TXiClientServeur_* ATable, const char* ANom,
                     std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), T(ATable), Nom(ANom), Journal(AJournal) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AArticles,
                                   const TypeOptionOperationTableau& AOption) override {
    Journal->push_back(Nom + " " + std::to_string(AArticles.size()) +
                       (AOption == OOT_AnnulerSiErreur ? " annuler" : " autre"));
    for (uint32_t n : AArticles) T->Supprimer(n);
    return nullptr;
  }
  TXiClientServeur_* T;
  std::string Nom;
  std::vector<std::string>* Journal;
};

// The lateness records' owner refusing every deletion.
class TRetardsRefusesEssai : public TObjetInterfacable, public TNonApplicable_IServiceRetard {
 public:
  TS_CLASSE(TRetardsRefusesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRetard)
  TRetardsRefusesEssai() : TObjetInterfacable(true) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    throw EOperationNonApplicable(u"IServiceRetard : suppression refusée");
  }
};

class EleveSuppression : public ::testing::Test {
 protected:
  TXiEleve* Eleves() { return E.Base->XiEleve(); }
  template <class I, class N>
  void Remplacer(TXiClientServeur_* ATable, const char* ANom) {
    Substituer<I>(IPtr<IInterface>(Nouveau<TProprietaireEssai<I, N>>(ATable, ANom, &Journal)));
  }
  void RefuserRetards() {
    Substituer<IServiceRetard>(IPtr<IInterface>(Nouveau<TRetardsRefusesEssai>()));
  }
  template <class I>
  void Substituer(IPtr<IInterface> s) {
    if (E.Proxies.ProxyRecense(I::IID)) {
      E.Proxies.GetProxy(I::IID)->SetService(s);
      return;
    }
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
    p->SetService(s);
    E.Proxies.AjouterProxy(p);
  }
  template <class T>
  uint32_t DeLEleve(TXiClientServeur<T>* ATable, uint32_t AEleve,
                    uint32_t T::*AChamp = &T::NumeroEleve) {
    T r;
    ATable->ValeursParDefaut(r);
    r.*AChamp = AEleve;
    return E.Refs.Creer(ATable, r);
  }
  // A responsible person made by its service, with logins and contact
  // details of its own.
  uint32_t Responsable(const char16_t* ANom) {
    uint32_t r = 0;
    E.Service<IServiceResponsable>()->Creer(ANom, u"Jean", u"", 0, r);
    return r;
  }
  // The pupil's link to the person, of that legal rank (0: none).
  uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TXiRelationEleveResponsable* L = E.Base->XiRelationEleveResponsable();
    TypeRelationEleveResponsable l;
    L->ValeursParDefaut(l);
    l.NumeroEleve = AEleve;
    l.NumeroResponsable = AResponsable;
    l.ResponsableLegal = ARang;
    return E.Refs.Creer(L, l);
  }
  // A meeting about the pupil, attended by those persons.
  uint32_t Rencontre(uint32_t AEleve, std::initializer_list<uint32_t> AResponsables) {
    TypeRencontre r;
    E.Base->XiRencontre()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    const uint32_t m = E.Refs.Creer(E.Base->XiRencontre(), r);
    for (uint32_t x : AResponsables) {
      TypeRelationRencontreResponsable l;
      l.NumeroRencontre = m;
      l.NumeroResponsable = x;
      E.Refs.Creer(E.Base->XiRelationRencontreResponsable(), l);
    }
    return m;
  }
  // What the walk finds of the pupil still.
  std::vector<std::string> Restes(uint32_t AEleve) {
    std::vector<std::string> r;
    for (const TEtapeSuppressionEleve& s : EtapesSuppressionEleve())
      if (!s.Articles(&*E.Base, AEleve).empty()) r.push_back(VersUtf8(s.Proprietaire));
    return r;
  }
  TVieScolaireEssai E;
  std::vector<std::string> Journal;
};

// The owners in the walk's order, each handed the pupil's articles in one
// array under the cancelling policy; nothing of the pupil is left.
TEST_F(EleveSuppression, LesProprietairesDansLOrdre) {
  const uint32_t n = E.Creer(u"Ordre");
  const uint32_t LAutre = E.Creer(u"Autre");
  Remplacer<IServiceRelationFamille, TNonApplicable_IServiceRelationFamille>(
      E.Base->XiRelationFamille(), "familles");
  Remplacer<IServiceAbsenceEleve, TNonApplicable_IServiceAbsenceEleve>(E.Base->XiAbsenceEleve(),
                                                                       "absences");
  Remplacer<IServiceCommunication, TNonApplicable_IServiceCommunication>(E.Base->XiCommunication(),
                                                                         "communications");
  Remplacer<IServiceDispense, TNonApplicable_IServiceDispense>(E.Base->XiDispense(), "dispenses");
  // Created in another order than the walk's.
  DeLEleve(E.Base->XiDispense(), n);
  DeLEleve(E.Base->XiCommunication(), n);
  for (uint32_t LPlace : {10u, 20u}) {
    TypeAbsenceEleve x;
    E.Base->XiAbsenceEleve()->ValeursParDefaut(x);
    x.NumeroEleve = n;
    x.PlaceDebut = LPlace;
    x.PlaceFin = LPlace + 1;
    E.Refs.Creer(E.Base->XiAbsenceEleve(), x);
  }
  const uint32_t LAbsenceAutre = DeLEleve(E.Base->XiAbsenceEleve(), LAutre);
  TypeRelationFamille f;
  E.Base->XiRelationFamille()->ValeursParDefaut(f);
  f.GenreFamilleElement = FAM_Eleve;
  f.NumeroElement = n;
  E.Refs.Creer(E.Base->XiRelationFamille(), f);
  // Another kind of element of the same number is not the pupil's.
  f.GenreFamilleElement = FAM_Classe;
  const uint32_t LFamilleClasse = E.Refs.Creer(E.Base->XiRelationFamille(), f);

  E.Eleves()->Supprimer(n, false);
  EXPECT_EQ(Journal, (std::vector<std::string>{"familles 1 annuler", "absences 2 annuler",
                                               "communications 1 annuler", "dispenses 1 annuler"}));
  EXPECT_FALSE(Eleves()->ArticleExiste(n));
  EXPECT_TRUE(Restes(n).empty());
  EXPECT_TRUE(E.Base->XiAbsenceEleve()->ArticleExiste(LAbsenceAutre));
  EXPECT_TRUE(E.Base->XiRelationFamille()->ArticleExiste(LFamilleClasse));
}

// The record, its logins, contact details and exam record go; the import
// login stays; the history goes to a new historic pupil of its names.
TEST_F(EleveSuppression, CeQuiResteEtCeQuiPart) {
  const uint32_t n = E.Creer(u"Parti", u"Paul", 39500);
  TypeAuthentifiant LImport;
  E.Base->XiAuthentifiant()->InitialiserArticle(&LImport);
  LImport.Login.SetEnClair(u"import.parti");
  E.Eleves()->ModifierAuthentifiantImportENT(n, LImport, false);
  TypeLoginChiffre LCAS;
  LCAS.SetEnClair(u"cas.parti");
  E.Eleves()->ModifierLoginCAS(n, LCAS);
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  E.Eleves()->ModifierCoordonnees(n, E.Base->XiCoordonnees()->CreerArticle(c), false);
  TypeHistorique h;
  E.Base->XiHistorique()->ValeursParDefaut(h);
  h.GenreEleveHistorique = EH_Eleve;
  h.NumeroEleve = n;
  h.Annee = 2024;
  const uint32_t LHistorique = E.Base->XiHistorique()->CreerArticle(h);
  const TypeEleve e = E.Eleve(n);
  ASSERT_NE(e.NumeroCoordonnees, 0u);

  E.Eleves()->Supprimer(n, true);
  EXPECT_FALSE(Eleves()->ArticleExiste(n));
  for (uint32_t a : {e.NumeroAuthentifiant, e.NumeroAuthentifiantENT, e.NumeroAuthentifiantCAS})
    EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(a));
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(e.NumeroAuthentifiantImportENT));
  EXPECT_FALSE(E.Base->XiCoordonnees()->ArticleExiste(e.NumeroCoordonnees));
  EXPECT_EQ(E.Base->XiInfosBrevetEleve()->NbArticles(), 0);
  const TypeHistorique& LGarde = E.Base->XiHistorique()->Article(LHistorique);
  EXPECT_EQ(LGarde.GenreEleveHistorique, EH_EleveHistorique);
  const TypeEleveHistorique& LAncien = E.Base->XiEleveHistorique()->Article(LGarde.NumeroEleve);
  EXPECT_EQ(LAncien.Nom, u"Parti");
  EXPECT_EQ(LAncien.Prenom, u"Paul");
  EXPECT_EQ(LAncien.DateDeNaissance, 39500);
  EXPECT_TRUE(Restes(n).empty());
}

// The owners served since the walk was written take their rows: the grade
// and the memo go, the medical file goes and leaves no pupil naming it, a
// visit the pupil accompanied stays without companion, and the letters
// and SMS about it keep everything but its number.
TEST_F(EleveSuppression, LesProprietairesServisPrennentLeursLignes) {
  const uint32_t n = E.Creer(u"Servi");
  const uint32_t LAutre = E.Creer(u"Patient");
  const uint32_t LNote = DeLEleve(E.Base->XiNoteDEleve(), n);
  const uint32_t LMemo = DeLEleve(E.Base->XiMemoEleve(), n);
  const uint32_t LVisite = DeLEleve(E.Base->XiPassageInfirmerie(), LAutre);
  TypePassageInfirmerie v = E.Base->XiPassageInfirmerie()->Article(LVisite);
  v.NumeroAccompagnateur = n;
  E.Base->XiPassageInfirmerie()->Modifier(LVisite, v);
  TypeDossierMedical d;
  E.Base->XiDossierMedical()->ValeursParDefaut(d);
  const uint32_t LDossier = E.Refs.Creer(E.Base->XiDossierMedical(), d);
  E.Eleves()->ModifierDossierMedical(n, LDossier);
  TypeLettreEnvoyee l;
  E.Base->XiLettreEnvoyee()->ValeursParDefaut(l);
  l.GenreCible = GI_Eleve;
  l.NumeroCible = n;
  l.GenreDestinataire = GI_Eleve;
  l.NumeroDestinataire = LAutre;
  l.NomCible = u"Servi";
  const uint32_t LLettre = E.Refs.Creer(E.Base->XiLettreEnvoyee(), l);
  TypeSMSEnvoye m;
  E.Base->XiSMSEnvoye()->ValeursParDefaut(m);
  m._GenreCible = int32_t(GI_Eleve);
  m.NumeroCible = n;
  m.NomCible = u"Servi";
  m.Texte = u"Absent ce matin";
  const uint32_t LSMS = E.Refs.Creer(E.Base->XiSMSEnvoye(), m);
  const uint32_t LStage = DeLEleve(E.Base->XiStage(), n);
  const uint32_t LJeu = DeLEleve(E.Base->XiRelationEleveJeuCoefficient(), n);

  E.Eleves()->Supprimer(n, false);
  EXPECT_FALSE(E.Base->XiRelationEleveJeuCoefficient()->ArticleExiste(LJeu));
  EXPECT_FALSE(Eleves()->ArticleExiste(n));
  EXPECT_FALSE(E.Base->XiNoteDEleve()->ArticleExiste(LNote));
  EXPECT_FALSE(E.Base->XiMemoEleve()->ArticleExiste(LMemo));
  EXPECT_FALSE(E.Base->XiStage()->ArticleExiste(LStage));
  EXPECT_FALSE(E.Base->XiDossierMedical()->ArticleExiste(LDossier));
  ASSERT_TRUE(E.Base->XiPassageInfirmerie()->ArticleExiste(LVisite));
  EXPECT_EQ(E.Base->XiPassageInfirmerie()->Article(LVisite).NumeroEleve, LAutre);
  EXPECT_EQ(E.Base->XiPassageInfirmerie()->Article(LVisite).NumeroAccompagnateur, 0u);
  ASSERT_TRUE(E.Base->XiLettreEnvoyee()->ArticleExiste(LLettre));
  const TypeLettreEnvoyee& LGardee = E.Base->XiLettreEnvoyee()->Article(LLettre);
  EXPECT_EQ(LGardee.NumeroCible, 0u);
  EXPECT_EQ(LGardee.NomCible, u"Servi");
  EXPECT_EQ(LGardee.NumeroDestinataire, LAutre);
  ASSERT_TRUE(E.Base->XiSMSEnvoye()->ArticleExiste(LSMS));
  const TypeSMSEnvoye& LSMSGarde = E.Base->XiSMSEnvoye()->Article(LSMS);
  EXPECT_EQ(LSMSGarde.NumeroCible, 0u);
  EXPECT_EQ(LSMSGarde.NomCible, u"Servi");
  EXPECT_EQ(LSMSGarde.Texte, u"Absent ce matin");
  EXPECT_TRUE(Restes(n).empty());
}

// The pupil's responsibles: the legal one whose only pupil it was goes
// whole when asked, and is kept otherwise; a person another pupil shares
// keeps that pupil's link in both cases.
TEST_F(EleveSuppression, SesResponsablesDetaches) {
  TXiRelationEleveResponsable* L = E.Base->XiRelationEleveResponsable();
  for (const bool LIsoles : {false, true}) {
    SCOPED_TRACE(LIsoles ? "isolated persons deleted" : "isolated persons kept");
    const uint32_t n = E.Creer(LIsoles ? u"DetacheA" : u"DetacheB");
    const uint32_t LFrere = E.Creer(LIsoles ? u"FrereA" : u"FrereB");
    const uint32_t LLegal = Responsable(LIsoles ? u"LegalA" : u"LegalB");
    const uint32_t LOncle = Responsable(LIsoles ? u"OncleA" : u"OncleB");
    Lier(n, LLegal, 1);
    Lier(n, LOncle, 0);
    const uint32_t LGarde = Lier(LFrere, LOncle, 1);

    E.Eleves()->Supprimer(n, LIsoles);
    EXPECT_FALSE(Eleves()->ArticleExiste(n));
    EXPECT_TRUE(L->ListerParEleve(n).empty());
    EXPECT_EQ(E.Base->XiResponsable()->ArticleExiste(LLegal), !LIsoles);
    EXPECT_TRUE(E.Base->XiResponsable()->ArticleExiste(LOncle));
    EXPECT_TRUE(L->ArticleExiste(LGarde));
  }
}

// A legal responsible detached from the pupil: the pupil's meeting it alone
// attends goes, it leaves the one it shares, another pupil's stays; the
// person stays when not asked to go.
TEST_F(EleveSuppression, LeResponsableLegalDetacheQuitteSesRencontresDeLEleve) {
  TXiRelationRencontreResponsable* LR = E.Base->XiRelationRencontreResponsable();
  const uint32_t n = E.Creer(u"Rencontre"), LAutre = E.Creer(u"Voisin");
  const uint32_t LLegal = Responsable(u"Legal"), LTiers = Responsable(u"Tiers");
  Lier(n, LLegal, 1);
  const uint32_t LSeul = Rencontre(n, {LLegal});
  const uint32_t LPartagee = Rencontre(n, {LLegal, LTiers});
  const uint32_t LAilleurs = Rencontre(LAutre, {LLegal});

  DetacherDeSonResponsableLegal(&*E.Base, n, 1, false);
  EXPECT_EQ(E.Base->XiRelationEleveResponsable()->TrouverRelation(n, LLegal), 0u);
  EXPECT_TRUE(E.Base->XiResponsable()->ArticleExiste(LLegal));
  EXPECT_FALSE(E.Base->XiRencontre()->ArticleExiste(LSeul));
  ASSERT_TRUE(E.Base->XiRencontre()->ArticleExiste(LPartagee));
  EXPECT_EQ(LR->ListerResponsablesDeRencontre(LPartagee), std::vector<uint32_t>{LTiers});
  EXPECT_EQ(LR->ListerResponsablesDeRencontre(LAilleurs), std::vector<uint32_t>{LLegal});
  // Another rank, or a rank with no one, does nothing.
  for (const uint32_t LRang : {1u, 3u}) DetacherDeSonResponsableLegal(&*E.Base, n, LRang, true);
  EXPECT_TRUE(E.Base->XiResponsable()->ArticleExiste(LLegal));
}

// The detachments as the service serves them: a person not linked does
// nothing; a person of rank 0 loses its link alone, its meeting with the
// pupil kept; a legal responsible leaves its meeting of the pupil and stays
// when not asked to go; a person whose only pupil this is goes whole when
// asked; the array form counts no success.
TEST_F(EleveSuppression, LesDetachementsDuService) {
  TXiRelationEleveResponsable* L = E.Base->XiRelationEleveResponsable();
  const IPtr<IServiceEleve> s = E.Eleves();
  const uint32_t n = E.Creer(u"Detache"), f = E.Creer(u"Frere");
  const uint32_t LPere = Responsable(u"Pere"), LMere = Responsable(u"Mere");
  const uint32_t LOncle = Responsable(u"Oncle"), LVoisin = Responsable(u"Voisin");
  Lier(n, LPere, 1);
  Lier(n, LMere, 2);
  Lier(f, LMere, 2);
  Lier(n, LOncle, 0);
  const uint32_t LAvecOncle = Rencontre(n, {LOncle});
  const uint32_t LAvecPere = Rencontre(n, {LPere});

  s->DetacherDuResponsable(n, LVoisin, true);
  EXPECT_EQ(L->ListerParEleve(n).size(), 3u);

  s->DetacherDuResponsable(n, LOncle, false);
  EXPECT_EQ(L->TrouverRelation(n, LOncle), 0u);
  EXPECT_TRUE(E.Base->XiResponsable()->ArticleExiste(LOncle));
  EXPECT_TRUE(E.Base->XiRencontre()->ArticleExiste(LAvecOncle));

  s->DetacherDuResponsable(n, LPere, false);
  EXPECT_EQ(L->TrouverRelation(n, LPere), 0u);
  EXPECT_TRUE(E.Base->XiResponsable()->ArticleExiste(LPere));
  EXPECT_FALSE(E.Base->XiRencontre()->ArticleExiste(LAvecPere));

  s->DetacherDeSonResponsableLegal(n, 3, true);
  EXPECT_NE(L->TrouverRelation(n, LMere), 0u);
  const std::vector<uint32_t> LFratrie{n, f};
  IPtr<IResultatOperationTableau> r =
      As<IResultatOperationTableau>(s->DetacherDeSonResponsableLegalTableau(
          LFratrie, 2, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 0);
  EXPECT_TRUE(L->ListerParEleve(n).empty());
  EXPECT_TRUE(L->ListerParEleve(f).empty());
  // Shared by two pupils when the first went, alone with the second: gone.
  EXPECT_FALSE(E.Base->XiResponsable()->ArticleExiste(LMere));
}

// The whole detachment through the service: an unknown pupil is refused.
TEST_F(EleveSuppression, DetacherUnInconnuEstRefuse) {
  EXPECT_THROW(E.Eleves()->DetacherDeSesResponsables(999, false), EExceptionArticleInexistant);
}

// A lateness record, whose owner refuses, refuses the deletion: the pupil,
// its absence and grade, logins and exam record stay.
TEST_F(EleveSuppression, UnProprietaireQuiRefuseRefuseTout) {
  RefuserRetards();
  const uint32_t n = E.Creer(u"Retard");
  const uint32_t LAbsence = DeLEleve(E.Base->XiAbsenceEleve(), n);
  const uint32_t LNote = DeLEleve(E.Base->XiNoteDEleve(), n);
  DeLEleve(E.Base->XiRetard(), n);
  const TypeEleve e = E.Eleve(n);
  const int LBrevets = E.Base->XiInfosBrevetEleve()->NbArticles();
  try {
    E.Eleves()->Supprimer(n, false);
    ADD_FAILURE() << "supprimé";
  } catch (const EOperationNonApplicable& x) {
    EXPECT_NE(x.Message().find(u"IServiceRetard"), UString::npos) << VersUtf8(x.Message());
  }
  EXPECT_TRUE(E.Base->XiNoteDEleve()->ArticleExiste(LNote));
  EXPECT_TRUE(Eleves()->ArticleExiste(n));
  EXPECT_TRUE(E.Base->XiAbsenceEleve()->ArticleExiste(LAbsence));
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(e.NumeroAuthentifiant));
  EXPECT_EQ(E.Base->XiInfosBrevetEleve()->NbArticles(), LBrevets);
  EXPECT_THROW(E.Eleves()->Supprimer(Eleves()->DernierIdent() + 10, false),
               EExceptionArticleInexistant);
}

// The substitutes' lock, counted.
class TSubstitutsEssai : public TObjetInterfacable, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut)
  TSubstitutsEssai() : TObjetInterfacable(true) {}
  void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrous; }
  void DeverrouillerMajAnnulationsPourFairePlace() override { ++Liberations; }
  int Verrous = 0, Liberations = 0;
};

class EleveSupprimerTous : public EleveSuppression {
 protected:
  EleveSupprimerTous() {
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(IServiceSubstitut::IID);
    p->SetService(IPtr<IInterface>(S));
    E.Proxies.AjouterProxy(p);
  }
  IPtr<TSubstitutsEssai> S = Nouveau<TSubstitutsEssai>();
};

// The delegate kept with his logins and memo, his absence gone; the others
// deleted, no success counted, the clearing's result beneath; the lock
// taken once and released.
TEST_F(EleveSupprimerTous, LesDeleguesGardes) {
  const uint32_t a = E.Creer(u"Un"), b = E.Creer(u"Deux"), d = E.Creer(u"Delegue");
  E.Eleves()->ModifierEstDelegue(d, true);
  const uint32_t LAbsence = DeLEleve(E.Base->XiAbsenceEleve(), d);
  const uint32_t LMemo = DeLEleve(E.Base->XiMemoEleve(), d);
  const TypeEleve LDelegue = E.Eleve(d);
  IPtr<IResultat> r = E.Eleves()->SupprimerTous(false, true, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_FALSE(Eleves()->ArticleExiste(a));
  EXPECT_FALSE(Eleves()->ArticleExiste(b));
  ASSERT_TRUE(Eleves()->ArticleExiste(d));
  EXPECT_TRUE(E.Eleve(d).EstDelegue);
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(LDelegue.NumeroAuthentifiant));
  EXPECT_FALSE(E.Base->XiAbsenceEleve()->ArticleExiste(LAbsence));
  EXPECT_TRUE(E.Base->XiMemoEleve()->ArticleExiste(LMemo));
  auto t = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_EQ(t->GetNbErreurs(), 0);
  EXPECT_EQ(r->GetNombreResultats(), 1);
  EXPECT_EQ(S->Verrous, 1);
  EXPECT_EQ(S->Liberations, 1);
}

// Under the cancelling policy a pupil that cannot go undoes the others;
// the lock is released all the same.
TEST_F(EleveSupprimerTous, UnRefusAnnuleTout) {
  RefuserRetards();
  const uint32_t a = E.Creer(u"Un"), b = E.Creer(u"Deux");
  DeLEleve(E.Base->XiRetard(), b);
  EXPECT_ANY_THROW(E.Eleves()->SupprimerTous(false, false, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Eleves()->ArticleExiste(a));
  EXPECT_TRUE(Eleves()->ArticleExiste(b));
  EXPECT_EQ(S->Verrous, 1);
  EXPECT_EQ(S->Liberations, 1);
  // Going on past it: the other goes, the refusal reported.
  auto t = Supports<IResultatOperationTableau>(
      E.Eleves()->SupprimerTous(false, false, OOT_ContinuerSiErreur));
  EXPECT_FALSE(Eleves()->ArticleExiste(a));
  EXPECT_TRUE(Eleves()->ArticleExiste(b));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbErreurs(), 1);
}

}  // namespace test_suppression_eleve
}  // namespace tessaron
