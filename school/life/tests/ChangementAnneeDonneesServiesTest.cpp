// The change of school year with the owners of the year's web, text
// message, principal-teacher, competence and grading-period records served:
// each record goes through its own service, the class councils' web events
// stay, and a base whose owner refuses leaves everything as it was. The
// council and meeting sessions go through their served services, in the
// change and in a move of the year's dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/base/ServiceParametres.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/grading/ServiceSco_IndisponibiliteConseil.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/settings/tests/CoursEssai.h"

namespace tessaron {
namespace test_changement_annee_donnees {
namespace {

using essai_ressources_eleve::KDernier;
using essai_ressources_eleve::KPremier;

// The availabilities' two week-set updates, nothing else.
class TDisponibilitesEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  // The three overrides are empty: the change of year calls them, but these tests look at no
  // availability.
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>&, const std::vector<TypeDomaine>&) override {}
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool, const TypeDomaine&, const TypeDomaine&,
                                                     int32_t, int32_t,
                                                     const std::vector<TypeDomaine>&) override {}
  void MAJDisposRessourcesSurModifAnneeScolaireEnCours(int32_t, const TypeDomaine&,
                                                       const std::vector<TypeDomaine>&) override {}
};

// The participants' unavailabilities, whose owner is above this layer,
// written in their table.
class TIndisposParticipantsEssai : public essai_structure::TDouble,
                                   public TNonApplicable_IServiceIndisponibiliteParticipantConseil {
 public:
  TS_CLASSE(TIndisposParticipantsEssai, TDouble)
  TS_INTERFACES(IServiceIndisponibiliteParticipantConseil)
  using TDouble::TDouble;
  void ModifierPlaces(uint32_t n, uint32_t ADebut, uint32_t AFin) override {
    // Edits a copy of the row and writes it back, so the session and the participant keep their
    // values.
    TypeIndisponibiliteParticipantConseil i = B->XiIndisponibiliteParticipantConseil()->Article(n);
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    B->XiIndisponibiliteParticipantConseil()->Modifier(n, i);
  }
  void Supprimer(uint32_t n) override { B->XiIndisponibiliteParticipantConseil()->Supprimer(n); }
  // The options are ignored and no result is built: an exception on one number ends the loop and
  // reaches the caller.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) Supprimer(n);
    return nullptr;
  }
};

class TCoursEssai : public essai_parametres::TCoursEssai {
 public:
  TS_CLASSE(TCoursEssai, essai_parametres::TCoursEssai)
  using essai_parametres::TCoursEssai::TCoursEssai;
  // Left empty, so course numbers read before a change still name the same courses afterwards.
  void CompacterTout(bool) override {}
  TypeRefus SupprimerCours(const TypeDateEffet&, uint32_t c,
                           const TypeOptionsSuppressionCours&) override {
    // Resource links go before the course they point to, so no link is left naming a deleted
    // course. The empty refusal returned means the deletion was accepted.
    for (uint32_t n : B->XiRelationCoursRessource()->ListerRelationsDuCours(c))
      B->XiRelationCoursRessource()->Supprimer(n);
    B->XiCours()->Supprimer(c);
    return {};
  }
};

// The make-room lock and the arrangements' removal between two dates, on
// a base holding no arrangement.
class TSubstitutsEssai : public essai_structure::TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // The lock and its release do nothing, as there are no cancellations to hold back here.
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime, TDateTime, const TypeCausesAnnulationCours&) override {}
};

template <class I, class S>
void Remplacer(essai_structure::TEcoleEssai& E) {
  // Wraps a new S in a proxy and sets it under I's identifier, in place of the service created
  // earlier. It must therefore run after the real services are created, or they would take the
  // place back.
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(&*E.Base, &E.Journal)));
  E.Proxies.SetProxy(I::IID, p);
}

template <class T>
T Defaut(TXiClientServeur<T>* ATable) {
  // Starts from the table's own defaults, so a test sets just the fields it is about.
  T r;
  ATable->ValeursParDefaut(r);
  return r;
}

class ChangementAnneeDonneesServies : public ::testing::Test {
 protected:
  ChangementAnneeDonneesServies() {
    CreerServicesParametres(&E.Proxies, nullptr, B);
    // The factory is picked by name from the registered services. A name that matches none creates
    // nothing and gives no error at this point; the failure would show when a test asks for the
    // service.
    for (const TServiceInscrit* s : ServicesInscrits())
      if (s->Nom == u"TServiceGestionChangementAnneeScolaire") s->Fabrique(&E.Proxies, nullptr, B);
    // The doubles take over from here on: they must come after the creation of the settings
    // services above.
    Remplacer<IServiceCours, TCoursEssai>(E);
    Remplacer<IServiceDisponibilite, TDisponibilitesEssai>(E);
    Remplacer<IServiceSubstitut, TSubstitutsEssai>(E);
    Nouveau<TServiceCoursLocal>(&E.Proxies, nullptr, B);
    essai_structure::InscrireDouble<IServiceIndisponibiliteParticipantConseil,
                                    TIndisposParticipantsEssai>(&E.Proxies, B, &E.Journal);
    // A second pass over the same list, so that this service is created with the course and
    // unavailability doubles already in place.
    for (const TServiceInscrit* s : ServicesInscrits())
      if (s->Nom == u"TServiceCoursConseilDeClasse") s->Fabrique(&E.Proxies, nullptr, B);
    B->ParametresGrille()->SetPremierJourSemaine(2);
    // 364 days after KPremier, which is exactly 52 weeks, so dates moved with the year keep their
    // weekday.
    P.DateDebut = 46265;  // Monday 31 August 2026
    P.ForcerDateFin = true;
    // The keep options are set here so that a test changes only those it studies; the councils'
    // one is set in the tests that have sessions.
    P.ConserverLesEleves = true;
    P.ConserverContraintesMatieres = true;
    P.ConserverLesContraintesDesProfesseurs = true;
    P.ConserverLesContraintesDesClasses = true;
    P.ConserverLesSalles = true;
    P.DateLimiteSuppressionLettresEnvoyes = 46265;
  }
  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable, T AEnregistrement) {
    // The record is passed by value, so the caller's model is unchanged and can serve again. The
    // number returned is what other records use to refer to it.
    return E.Refs.Creer(ATable, AEnregistrement);
  }
  void Changer() {
    // Filled by the change but not read: the tests look at the tables afterwards. P has to be
    // complete before the call.
    std::vector<TypePartiesAvecDatesDEleve> r;
    E.Service<IServiceGestionChangementAnneeScolaire>()
        ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
  }

  // A session of AJours days from ADebut, four places a day, a council
  // placed on its second day and a teacher's unavailability on each of its
  // first and its last day.
  uint32_t SessionConseil(const char16_t* ALibelle, double ADebut, double AFin, uint32_t AJours) {
    // AJours must be at least 2, since the council sits on the second day. For three days the
    // session has 4 * 3 = 12 places, numbered from 0 at its start and not from the year's.
    TypeSessionConseil s = Defaut(B->XiSessionConseil());
    s.Libelle = ALibelle;
    s.DateDebut = ADebut;
    s.DateFin = AFin;
    s.PlacesParSequence = 2;
    s.DureeParJour = 4;
    s.JoursDansSession = AJours;
    s.PlacesDansSession = 4 * AJours;
    const uint32_t n = Creer(B->XiSessionConseil(), s);
    TypeCours c = Defaut(B->XiCours());
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    // Four places for the first day plus one: place 5 is the second place of the second day.
    c.Place = 4 + 1;
    c.Etat = TypeEtatCours::Pose;
    c.Duree = 1;
    TypeConseilDeClasse k = Defaut(B->XiConseilDeClasse());
    k.NumeroSession = n;
    // The course is created first because the council's record holds its number.
    k.NumeroCours = Creer(B->XiCours(), c);
    Creer(B->XiConseilDeClasse(), k);
    TypeProfesseur p = Defaut(B->XiProfesseur());
    // Derived from the label, PT1 for T1, so sessions with different labels get teachers with
    // different names.
    p.Nom = U("P" + VersUtf8(ALibelle));
    const uint32_t LProfesseur = Creer(B->XiProfesseur(), p);
    // For three days this gives places 0 to 3 and 8 to 11, leaving the middle day free.
    for (uint32_t d : {0u, AJours - 1}) {
      TypeIndisponibiliteParticipantConseil i = Defaut(B->XiIndisponibiliteParticipantConseil());
      i.NumeroSession = n;
      i.PlaceDebut = 4 * d;
      i.PlaceFin = 4 * d + 3;
      i.NumeroParticipant = LProfesseur;
      Creer(B->XiIndisponibiliteParticipantConseil(), i);
    }
    return n;
  }
  const TypeCours& CoursDuConseil(uint32_t ASession) {
    // Goes from session to first council to course. The session must have a council, as the head
    // of the list is read without a check.
    return B->XiCours()->Article(
        B->XiConseilDeClasse()
            ->Article(B->XiConseilDeClasse()->ListerConseilsDeLaSession(ASession)[0])
            .NumeroCours);
  }
  // Gives the places as sorted pairs, so comparisons do not depend on the order in which the table
  // lists them.
  std::vector<std::pair<uint32_t, uint32_t>> Indispos(uint32_t ASession) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    TXiIndisponibiliteParticipantConseil* t = B->XiIndisponibiliteParticipantConseil();
    for (uint32_t n : t->ListerIndisponibilitesDeLaSession(ASession))
      r.emplace_back(t->Article(n).PlaceDebut, t->Article(n).PlaceFin);
    std::ranges::sort(r);
    return r;
  }

  // Must stay declared before E and B, which are initialised from it.
  essai_ressources_eleve::TAnneeEssai A;
  essai_structure::TEcoleEssai& E = A.E;
  TBaseXiSco* B = A.B;
  TypeChangementAnneeScolaire P;
};

// One record in each table the change hands to a served owner: every one
// gone, the council's web event kept, the change journalled as done.
TEST_F(ChangementAnneeDonneesServies, ChaqueProprietaireSupprimeSesDonnees) {
  TypeProfesseur p = Defaut(B->XiProfesseur());
  p.Nom = u"PINSON";
  TypeRelationClassePP pp = Defaut(B->XiRelationClassePP());
  // The link needs both ends, a class of the fixture and a new teacher; the teacher's own row is
  // not among the tables checked below.
  pp.NumeroClasse = A.C3A;
  pp.NumeroProfesseur = Creer(B->XiProfesseur(), p);
  Creer(B->XiRelationClassePP(), pp);
  TypeSMSEnvoyeCP sms = Defaut(B->XiSMSEnvoye());
  sms.MvSMID = u"MV1";
  sms.Texte = u"Réunion";
  Creer(B->XiSMSEnvoye(), sms);
  TypeRelationElevePilierDeCompetence pc = Defaut(B->XiRelationElevePilierDeCompetence());
  pc.NumeroEleve = A.Eleve(essai_ressources_eleve::KPremier);
  Creer(B->XiRelationElevePilierDeCompetence(), pc);
  TypeRelationPeriodeNotationEleve pn = Defaut(B->XiRelationPeriodeNotationEleve());
  pn.NumeroEleve = pc.NumeroEleve;
  Creer(B->XiRelationPeriodeNotationEleve(), pn);
  TypeInternetInfosDiverses info = Defaut(B->XiInternetInfosDiverses());
  info.Titre = u"Rentrée";
  TypeInternetRelationActualitePublic ap = Defaut(B->XiInternetRelationActualitePublic());
  // Creates the parent and its child link together, so the test shows that neither outlives the
  // change. The meals and events below are paired the same way.
  ap.NumeroInternetActualite = Creer(B->XiInternetInfosDiverses(), info);
  Creer(B->XiInternetRelationActualitePublic(), ap);
  Creer(B->XiStatsUtilisateurInternet(), Defaut(B->XiStatsUtilisateurInternet()));
  Creer(B->XiStatsPageInternet(), Defaut(B->XiStatsPageInternet()));
  TypeInternetRepas repas = Defaut(B->XiInternetRepas());
  repas.Nom = u"Midi";
  TypeInternetRelationRepasAliment ra = Defaut(B->XiInternetRelationRepasAliment());
  ra.NumeroInternetRepas = Creer(B->XiInternetRepas(), repas);
  Creer(B->XiInternetRelationRepasAliment(), ra);
  TypeInternetEvenement ev = Defaut(B->XiInternetEvenement());
  ev.Titre = u"Kermesse";
  TypeInternetRelationEvenementPublic ep = Defaut(B->XiInternetRelationEvenementPublic());
  ep.NumeroInternetEvenement = Creer(B->XiInternetEvenement(), ev);
  Creer(B->XiInternetRelationEvenementPublic(), ep);
  TypeInternetEvenement conseil = Defaut(B->XiInternetEvenement());
  conseil.Titre = u"Conseil de 3A";
  // The kind is what sets this event apart from the Kermesse one, which keeps the default kind and
  // has to go.
  conseil.Genre = GIE_ConseilDeClasse;
  const uint32_t LConseil = Creer(B->XiInternetEvenement(), conseil);

  // Principal teachers are removed on request only; the next test leaves this option unset and
  // finds the link still there.
  P.SuppressionProfsPrincipaux = true;
  Changer();

  // The pointer to the common table base lets tables of different record types share one list.
  struct TCas {
    const char* Table;
    TXiClientServeur_* X;
  };
  // The event table is left out, since it must still hold one record; it is checked on its own
  // after the loop.
  for (const TCas& c :
       {TCas{"RelationClassePP", B->XiRelationClassePP()}, TCas{"SMSEnvoye", B->XiSMSEnvoye()},
        TCas{"RelationElevePilierDeCompetence", B->XiRelationElevePilierDeCompetence()},
        TCas{"RelationPeriodeNotationEleve", B->XiRelationPeriodeNotationEleve()},
        TCas{"InternetInfosDiverses", B->XiInternetInfosDiverses()},
        TCas{"InternetRelationActualitePublic", B->XiInternetRelationActualitePublic()},
        TCas{"StatsUtilisateurInternet", B->XiStatsUtilisateurInternet()},
        TCas{"StatsPageInternet", B->XiStatsPageInternet()},
        TCas{"InternetRepas", B->XiInternetRepas()},
        TCas{"InternetRelationRepasAliment", B->XiInternetRelationRepasAliment()},
        TCas{"InternetRelationEvenementPublic", B->XiInternetRelationEvenementPublic()}})
    EXPECT_EQ(c.X->NbArticles(), 0) << c.Table;
  // Compares the exact list of numbers: one event remains and it is the council's, not merely one
  // of the two.
  EXPECT_EQ(B->XiInternetEvenement()->GetNumerosArticles(), std::vector<uint32_t>{LConseil});
  // Shows that the year itself moved, and not just that records were deleted.
  EXPECT_EQ(B->ParametresAnnee()->GetPremiereDate().Valeur, 46265);
  TXiInformationBase* j = B->XiInformationBase();
  // Stops the test if the journal is empty, because its first entry is read next.
  ASSERT_EQ(j->NbArticles(), 1);
  EXPECT_EQ(j->Article(j->GetNumerosArticles()[0]).ResultatOperation, IBR_Ok);
}

// Kept when asked: the principal teachers and the text messages.
TEST_F(ChangementAnneeDonneesServies, LesProfesseursPrincipauxEtLesSMSConservesSurDemande) {
  TypeProfesseur p = Defaut(B->XiProfesseur());
  p.Nom = u"PINSON";
  TypeRelationClassePP pp = Defaut(B->XiRelationClassePP());
  pp.NumeroClasse = A.C3A;
  pp.NumeroProfesseur = Creer(B->XiProfesseur(), p);
  Creer(B->XiRelationClassePP(), pp);
  TypeSMSEnvoyeCP sms = Defaut(B->XiSMSEnvoye());
  sms.MvSMID = u"MV1";
  Creer(B->XiSMSEnvoye(), sms);
  // The two options work in opposite ways: text messages stay because this one is set, principal
  // teachers because SuppressionProfsPrincipaux is not.
  P.ConserverSMSEnvoyes = true;
  Changer();
  EXPECT_EQ(B->XiRelationClassePP()->NbArticles(), 1);
  EXPECT_EQ(B->XiSMSEnvoye()->NbArticles(), 1);
}

// Kept councils follow the year by the 364 days between the first dates,
// their unavailabilities cut to the session's days; a meeting session
// before the new first date goes.
TEST_F(ChangementAnneeDonneesServies, LesSessionsPassentALaNouvelleAnnee) {
  // Wednesday 1 to Friday 3 October 2025.
  const uint32_t LConseils = SessionConseil(u"T1", KPremier + 30, KPremier + 32, 3);
  TypeSessionRencontre r = Defaut(B->XiSessionRencontre());
  // 21 September 2025, well before the new first date of 31 August 2026.
  r.Jour = KPremier + 20;
  const uint32_t LRencontre = Creer(B->XiSessionRencontre(), r);
  P.ConserverLesConseils = true;
  Changer();
  // Stops here if the session is gone, as its row is read on the next line.
  ASSERT_TRUE(B->XiSessionConseil()->ArticleExiste(LConseils));
  const TypeSessionConseil& s = B->XiSessionConseil()->Article(LConseils);
  // Wednesday 1 October 2025 becomes Wednesday 30 September 2026, and the Friday that ends the
  // session stays a Friday.
  EXPECT_EQ(s.DateDebut.Valeur, KPremier + 30 + 364);
  EXPECT_EQ(s.DateFin.Valeur, KPremier + 32 + 364);
  EXPECT_EQ(s.PlacesDansSession, 12u);
  // Places count from the session's start, so moving its dates leaves the council on place 5.
  EXPECT_EQ(CoursDuConseil(LConseils).Place, 5u);
  // The same two ranges as at creation: the session still has three days, so nothing is cut.
  EXPECT_EQ(Indispos(LConseils), (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {8, 11}}));
  EXPECT_FALSE(B->XiSessionRencontre()->ArticleExiste(LRencontre));
  TXiInformationBase* j = B->XiInformationBase();
  ASSERT_EQ(j->NbArticles(), 1);
  EXPECT_EQ(j->Article(j->GetNumerosArticles()[0]).ResultatOperation, IBR_Ok);
}

TEST_F(ChangementAnneeDonneesServies, LesSessionsNonConserveesPartent) {
  // The same session as in the test before, but not kept: councils, courses and unavailabilities
  // must disappear with it.
  const uint32_t LConseils = SessionConseil(u"T1", KPremier + 30, KPremier + 32, 3);
  // Read before the change, because the council that holds this number no longer exists
  // afterwards.
  const uint32_t LCours =
      B->XiConseilDeClasse()
          ->Article(B->XiConseilDeClasse()->ListerConseilsDeLaSession(LConseils)[0])
          .NumeroCours;
  P.ConserverLesConseils = false;
  Changer();
  EXPECT_FALSE(B->XiSessionConseil()->ArticleExiste(LConseils));
  EXPECT_EQ(B->XiConseilDeClasse()->NbArticles(), 0);
  // Asked with the number of the deleted session, so a leftover unavailability still tied to it
  // would show up.
  EXPECT_TRUE(Indispos(LConseils).empty());
  EXPECT_FALSE(B->XiCours()->ArticleExiste(LCours));
}

// The year's first date a week later: a session across it starts on it,
// its councils and unavailabilities the first week's working days earlier,
// those of the first week gone; a meeting session in that week goes.
TEST_F(ChangementAnneeDonneesServies, UneSessionACheval) {
  const TParametresGrille* G = B->ParametresGrille();
  // Monday 1 to Friday 12 September 2025.
  const uint32_t LJours = uint32_t(G->NombreJoursOuvresEntreDates(KPremier, KPremier + 11));
  const uint32_t d = uint32_t(G->NombreJoursOuvresEntreDates(KPremier, KPremier + 6));
  const uint32_t n = SessionConseil(u"T1", KPremier, KPremier + 11, LJours);
  const uint32_t LCours = B->XiConseilDeClasse()
                              ->Article(B->XiConseilDeClasse()->ListerConseilsDeLaSession(n)[0])
                              .NumeroCours;
  TypeCours c = B->XiCours()->Article(LCours);
  // Moves the council past the cut, to the second day of the second week. With d = 5 that is 6 * 4
  // + 2 = 26.
  c.Place = (d + 1) * 4 + 2;
  B->XiCours()->Modifier(LCours, c);
  const auto Rencontre = [&](double AJour) {
    TypeSessionRencontre r = Defaut(B->XiSessionRencontre());
    // The day in the label keeps the two meeting sessions apart.
    r.Libelle = U("R" + std::to_string(int(AJour)));
    r.Jour = AJour;
    return Creer(B->XiSessionRencontre(), r);
  };
  // One meeting falls inside the week that is cut, the other after it.
  const uint32_t LAvant = Rencontre(KPremier + 2), LApres = Rencontre(KPremier + 20);
  std::vector<TypePartiesAvecDatesDEleve> r;
  // Moves the first date within the same year and leaves the last one alone, without going through
  // the change of year.
  E.Service<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
      KPremier + 7, KDernier, false, false, false, false, r);
  const TypeSessionConseil& s = B->XiSessionConseil()->Article(n);
  // The start is brought to the year's new first date, while the end stays where it was.
  EXPECT_EQ(s.DateDebut.Valeur, KPremier + 7);
  EXPECT_EQ(s.DateFin.Valeur, KPremier + 11);
  EXPECT_EQ(s.JoursDansSession, LJours - d);
  // The place drops by the d removed days of four places: with d = 5, 26 - 20 = 6, again the third
  // place of the second day.
  EXPECT_EQ(CoursDuConseil(n).Place, 1u * 4 + 2);
  // The council is shifted, not taken out of the timetable.
  EXPECT_EQ(CoursDuConseil(n).Etat, TypeEtatCours::Pose);
  // The last day's range moves back by the same d days. With 10 days of which 5 are cut, places 36
  // to 39 become 16 to 19; the first day's range lay wholly in the cut week and is gone.
  const uint32_t LDernier = (LJours - 1 - d) * 4;
  EXPECT_EQ(Indispos(n), (std::vector<std::pair<uint32_t, uint32_t>>{{LDernier, LDernier + 3}}));
  // KPremier + 2 lies before the new first date KPremier + 7 and goes; KPremier + 20 lies after it
  // and stays.
  EXPECT_FALSE(B->XiSessionRencontre()->ArticleExiste(LAvant));
  EXPECT_TRUE(B->XiSessionRencontre()->ArticleExiste(LApres));
}

}  // namespace
}  // namespace test_changement_annee_donnees
}  // namespace tessaron
