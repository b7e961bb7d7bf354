// The configuration parameters' service over a small school: the minimum
// date of effect and its announcement, the automatic closing of weeks, the
// locked weeks, the ECTS and report-book cascades over the real services,
// the mail counter, the meal kinds, and the refusals of a remote caller.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/CvPath.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/settings/ExceptionsParametres.h"
#include "school/interfaces/settings/NotifSco_DateDEffet.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/settings/ServicesParametres.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/application/ApplicationCorva.h"

namespace tessaron {
namespace test_parametres_configuration {

using essai_structure::TEcoleEssai;

// Counts the announcements of the minimum date of effect.
class TEcouteDateEffet : public TObjetInterfacable, public virtual INotifieurCSDateDEffet {
 public:
  TS_CLASSE(TEcouteDateEffet, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSDateDEffet)
  TEcouteDateEffet() : TObjetInterfacable(true) {}
  void ApresModificationDateDEffet() override { ++Appels; }
  int Appels = 0;
};

// The grading services' service: notes the defaults it is asked to carry
// over, as the set holds them then.
class TServicesEssai : public essai_structure::TDouble, public TNonApplicable_IServiceService {
 public:
  TS_CLASSE(TServicesEssai, TDouble)
  TS_INTERFACES(IServiceService)
  using TDouble::TDouble;
  void ModifierParametrageParDefautDesNonPersonnalises() override {
    std::string d;
    for (int g = 0; g < KNombreGenresServiceParDefaut; ++g)
      d += B->ParametresConfiguration()->GetParametresServiceParDefaut(TypeGenreServiceParDefaut(g))
               ? '1'
               : '0';
    J->Noter("Services.ParDefaut " + d);
  }
};

// Weeks ADe to AA (none when AA < ADe).
TypeDomaine Semaines(int ADe, int AA) {
  TypeDomaine d;
  if (ADe <= AA) d.AjouterIntervalle(ADe, AA);
  return d;
}

// A small school with the service, a year from Wednesday 3 September 2025
// to 3 July 2026, and an application whose announcements are counted.
struct TMontage {
  TMontage() {
    Nouveau<TServiceParametresConfiguration>(&E.Proxies, nullptr, &*E.Base);
    essai_structure::InscrireDouble<IServiceService, TServicesEssai>(&E.Proxies, &*E.Base,
                                                                     &E.Journal);
    S = E.Service<IServiceParametresConfiguration>();
    Bulletins = E.Service<IServiceBulletin>();
    A()->SetPremiereDate(EncoderDate(2025, 9, 3));  // a Wednesday
    A()->SetDerniereDate(EncoderDate(2026, 7, 3));
    TInstanceApplicationCorva::EnregistrerInstance(
        dynamic_cast<TApplicationCorva*>(Application.get()));
    dynamic_cast<TApplicationCorva*>(Application.get())
        ->GestionnaireEvenements()
        .GetInvocateurMultipleType<INotifieurCSDateDEffet>()
        ->Abonner(IPtr<INotifieurCSDateDEffet>(Ecoute.get()));
  }
  ~TMontage() {
    S = nullptr;
    Bulletins = nullptr;
    TInstanceApplicationCorva::Finaliser();
  }
  TParametresAnnee* A() { return E.Base->ParametresAnnee(); }
  TParametresConfiguration* C() { return E.Base->ParametresConfiguration(); }
  TXiBulletin* T() { return E.Base->XiBulletin(); }
  double Debut() { return std::floor(A()->GetDateDebutPremiereSemaine().Valeur); }
  double JourDeSemaine(int ASemaine) { return Debut() + 7 * (ASemaine - 1) + 2; }
  uint32_t Bulletin(const char16_t* ANom, bool AECTS) {
    uint32_t n = 0;
    Bulletins->Creer(ANom, n);
    TypeBulletin r = T()->Article(n);
    r.AfficherECTS = AECTS;
    T()->Modifier(n, r);
    return n;
  }
  uint32_t Correspondance(TypeGenreEnseignement AGenre) {
    TypeCorrespondanceLivretScolaire r;
    E.Base->XiCorrespondanceLivretScolaire()->ValeursParDefaut(r);
    r.GenreEnseignement = AGenre;
    return E.Refs.Creer(E.Base->XiCorrespondanceLivretScolaire(), r);
  }

  TEcoleEssai E;
  IPtr<IServiceParametresConfiguration> S;
  IPtr<IServiceBulletin> Bulletins;
  IPtr<IInterface> Application = Nouveau<TApplicationCorva>(true);
  IPtr<TEcouteDateEffet> Ecoute = Nouveau<TEcouteDateEffet>();
};

class ParametresConfiguration : public ::testing::Test, public TMontage {};

// The edge cases, one row each on a school of its own: what is done, then
// what must hold.
TEST(ParametresConfigurationCas, LesCasLimites) {
  using F = TMontage;
  struct Cas {
    const char* Nom;
    std::function<void(F&)> Agir;
    std::function<void(F&)> Verifier;
  };
  const auto Date = [](F& f, double ADate) { f.S->ModifierDateEffetMinimum(TDateTime(ADate)); };
  const auto DateVaut = [](F& f, double AValeur, int AAnnonces) {
    EXPECT_EQ(f.C()->GetDateEffetMinimum().Valeur, AValeur);
    EXPECT_EQ(f.Ecoute->Appels, AAnnonces);
  };
  // Weeks 30 and 31 locked before; AAgir runs on the day AJour gives; then
  // weeks ADe to AA are locked besides them.
  const auto Cloture = [](const char* ANom, std::function<double(F&)> AJour,
                          std::function<void(F&)> AAgir, bool AInterrupteur, int ADe, int AA) {
    return Cas{ANom,
               [=](F& f) {
                 TSourceAujourdhuiModele h([&] { return TDateTime(AJour(f)); });
                 f.C()->SetDomaineVerrouSemaines(Semaines(30, 31));
                 AAgir(f);
               },
               [=](F& f) {
                 EXPECT_EQ(f.C()->GetDomaineVerrouSemaines(), Semaines(ADe, AA) + Semaines(30, 31));
                 EXPECT_EQ(f.C()->GetClotureAutomatiqueVerrouSemaines(), AInterrupteur);
               }};
  };
  const auto Allumer = [](F& f) { f.S->ModifierClotureAutomatiqueSemaines(true); };
  const auto Semaine = [](int n) { return [n](F& f) { return f.JourDeSemaine(n); }; };
  const Cas cas[] = {
      {"la date d'effet au début de la semaine 1",
       [&](F& f) { Date(f, f.A()->GetDateDebutPremiereSemaine().Valeur); },
       [&](F& f) { DateVaut(f, f.Debut(), 1); }},
      {"la date d'effet au dernier jour de la dernière semaine",
       [&](F& f) { Date(f, f.A()->GetDateFinDerniereSemaine().Valeur); },
       [&](F& f) { DateVaut(f, std::floor(f.A()->GetDateFinDerniereSemaine().Valeur), 1); }},
      {"la date d'effet la veille de la semaine 1",
       [&](F& f) {
         f.C()->SetDateEffetMinimum(TDateTime(f.Debut() + 3));
         try {
           Date(f, f.Debut() - 1);
           ADD_FAILURE() << "accepted";
         } catch (const EErreurDateEffetMinHorsAnneeScolaire& e) {
           EXPECT_EQ(e.Message(), u"Date d'effet minimum hors année scolaire");
         }
       },
       [&](F& f) { DateVaut(f, f.Debut() + 3, 0); }},
      {"la date d'effet après la dernière semaine",
       [&](F& f) {
         EXPECT_THROW(Date(f, std::floor(f.A()->GetDateFinDerniereSemaine().Valeur) + 1),
                      EErreurDateEffetMinHorsAnneeScolaire);
       },
       [&](F& f) { EXPECT_EQ(f.Ecoute->Appels, 0); }},
      {"la date d'effet -2, annoncée même inchangée",
       [&](F& f) {
         Date(f, -2);
         Date(f, -2);
       },
       [&](F& f) { DateVaut(f, -2, 2); }},
      {"la date d'effet à 10 h 30", [&](F& f) { Date(f, f.JourDeSemaine(3) + 0.4375); },
       [&](F& f) { DateVaut(f, f.JourDeSemaine(3), 1); }},
      Cloture("la clôture un jour de la semaine 5", Semaine(5), Allumer, true, 1, 4),
      Cloture("la clôture un jour de la semaine 1", Semaine(1), Allumer, true, 1, 0),
      Cloture(
          "la clôture avant l'année", [](F& f) { return f.A()->GetPremiereDate().Valeur - 9; },
          Allumer, true, 1, 0),
      Cloture(
          "la clôture éteinte", Semaine(5),
          [](F& f) { f.S->ModifierClotureAutomatiqueSemaines(false); }, false, 1, 0),
      Cloture(
          "la mise à jour sans clôture", Semaine(5),
          [](F& f) { f.S->MAJSemainesClotureesSiClotureAutomatique(); }, false, 1, 0),
      Cloture(
          "la mise à jour avec clôture", Semaine(7),
          [](F& f) {
            f.C()->SetClotureAutomatiqueVerrouSemaines(true);
            f.S->MAJSemainesClotureesSiClotureAutomatique();
          },
          true, 1, 6),
      {"le verrou vidé, clôture allumée",
       [&](F& f) {
         f.C()->SetClotureAutomatiqueVerrouSemaines(true);
         f.C()->SetDomaineVerrouSemaines(Semaines(1, 6));
         f.S->ModifierDomaineVerrouillageSemaines(TypeDomaineHebdomadaire{});
       },
       [&](F& f) { EXPECT_TRUE(f.C()->GetDomaineVerrouSemaines().EstVide()); }},
      {"le courrier 7 puis deux fois plus un",
       [&](F& f) {
         f.C()->SetNumeroCourrier(7);
         f.S->IncrementerNumeroCourrier();
         f.S->IncrementerNumeroCourrier();
       },
       [&](F& f) { EXPECT_EQ(f.C()->GetNumeroCourrier(), 9u); }},
      {"le repas du soir seul",
       [&](F& f) {
         f.C()->SetActivationGestionDemiPension(RepasMidi, false);
         f.C()->SetActivationGestionDemiPension(RepasSoir, false);
         f.S->ModifierActivationParGenreRepas(true, RepasSoir);
       },
       [&](F& f) {
         EXPECT_TRUE(f.C()->GetActivationGestionDemiPension(RepasSoir));
         EXPECT_FALSE(f.C()->GetActivationGestionDemiPension(RepasMidi));
       }},
      {"les onze réglages par défaut des services, chacun à son rang",
       [&](F& f) {
         f.S->ModifierParametresServiceParDefaut(true, false, false, true, false, false, false,
                                                 false, false, false, true);
       },
       [&](F& f) {
         for (int g = 0; g < KNombreGenresServiceParDefaut; ++g)
           EXPECT_EQ(f.C()->GetParametresServiceParDefaut(TypeGenreServiceParDefaut(g)),
                     g == 0 || g == 3 || g == 10)
               << g;
         // Carried over once the eleven are written.
         EXPECT_EQ(f.E.Journal.De("Services."),
                   std::vector<std::string>{"Services.ParDefaut 10010000001"});
       }},
      {"une taille hors de ce qu'attend un client",
       [&](F& f) {
         f.S->ModifierTailleMaxDocJointEtablissement(-3);
         f.S->ModifierTailleMinMotDePasse(0);
       },
       [&](F& f) {
         EXPECT_EQ(f.C()->GetTailleMaxDocJointEtablissement(), -3);
         EXPECT_EQ(f.C()->GetTailleMinMotDePasse(), 0);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMontage f;
    c.Agir(f);
    c.Verifier(f);
  }
}

// After the last date the weeks before the last date's week are locked.
TEST_F(ParametresConfiguration, LaClotureApresLAnneeVerrouilleJusquALaDerniereSemaine) {
  TSourceAujourdhuiModele h([&] { return TDateTime(A()->GetDerniereDate().Valeur + 30); });
  S->ModifierClotureAutomatiqueSemaines(true);
  const int LDerniere = int((std::floor(A()->GetDerniereDate().Valeur) - Debut()) / 7) + 1;
  EXPECT_EQ(C()->GetDomaineVerrouSemaines(), Semaines(1, LDerniere - 1));
  // Switched off, nothing is removed.
  S->ModifierClotureAutomatiqueSemaines(false);
  EXPECT_EQ(C()->GetDomaineVerrouSemaines(), Semaines(1, LDerniere - 1));
}

// Off: the layouts that show the credits stop, through the layouts'
// service, which leaves the setting off; on: no layout is touched.
TEST_F(ParametresConfiguration, LaGestionECTSEteinteLesRetireDesBulletins) {
  const uint32_t a = Bulletin(u"A", true), b = Bulletin(u"B", false), c = Bulletin(u"C", true);
  S->ModifierGestionECTS(true);
  EXPECT_TRUE(C()->GetGestionECTS());
  EXPECT_TRUE(T()->Article(a).AfficherECTS);

  S->ModifierGestionECTS(false);
  EXPECT_FALSE(C()->GetGestionECTS());
  EXPECT_FALSE(T()->Article(a).AfficherECTS);
  EXPECT_FALSE(T()->Article(c).AfficherECTS);
  EXPECT_TRUE(T()->AucunBulletinAvecECTS());
  EXPECT_FALSE(T()->Article(b).AfficherECTS);
}

// The layouts' service turns the setting on when a layout shows the
// credits and off once none does, through this service.
TEST_F(ParametresConfiguration, LesBulletinsAllumentEtEteignentLaGestion) {
  const uint32_t a = Bulletin(u"A", false);
  TypeBulletin r = T()->Article(a);
  r.AfficherECTS = true;
  Bulletins->Modifier(a, r);
  EXPECT_TRUE(C()->GetGestionECTS());
  r.AfficherECTS = false;
  Bulletins->Modifier(a, r);
  EXPECT_FALSE(C()->GetGestionECTS());
}

// Without the other disciplines, those correspondences go and the others
// stay; with them, none goes.
TEST_F(ParametresConfiguration, LaMaquetteOfficielleSansAutresDisciplines) {
  TXiCorrespondanceLivretScolaire* t = E.Base->XiCorrespondanceLivretScolaire();
  const uint32_t autre = Correspondance(EnsAutres), commun = Correspondance(EnsCommun);
  S->ModifierOptionsMaquetteLivretScolaireOfficiel(
      TypeOptionsMaquetteLivretScolaireOfficiel{OMLSO_AvecAutresDisciplines});
  EXPECT_TRUE(t->ArticleExiste(autre));
  S->ModifierOptionsMaquetteLivretScolaireOfficiel({});
  EXPECT_TRUE(C()->GetOptionsMaquetteLivretScolaireOfficiel().EstVide());
  EXPECT_FALSE(t->ArticleExiste(autre));
  EXPECT_TRUE(t->ArticleExiste(commun));
}

// The root file is stored as given; whoever opens it confines it below its
// root folder.
TEST_F(ParametresConfiguration, LeFichierRacineEstGardeEtConfineALOuverture) {
  S->ModifierFichierRacineHTML(u"../../etc/passwd");
  EXPECT_EQ(C()->GetFichierRacineHTML(), u"../../etc/passwd");
  EXPECT_ANY_THROW(TPath::CheminVerifie(u"/srv/web", C()->GetFichierRacineHTML()));
}

// Remotely: an administrator sets the date of effect, a modifying user is
// refused and changes nothing; the refusal of a day outside the year
// reaches the client as its class and message.
TEST_F(ParametresConfiguration, ADistance) {
  using essai_structure::TAppelantServicePropre;
  using essai_structure::TConnexion;
  TAppelantServicePropre<IServiceParametresConfiguration, TServiceParametresConfiguration>
      LModification(E, TConnexion::Modification);
  EXPECT_ANY_THROW(LModification->ModifierGestionECTS(true));
  EXPECT_ANY_THROW(LModification->ModifierDateEffetMinimum(TDateTime(-2)));
  EXPECT_FALSE(C()->GetGestionECTS());
  EXPECT_EQ(Ecoute->Appels, 0);
  TAppelantServicePropre<IServiceParametresConfiguration, TServiceParametresConfiguration>
      LAdministrateur(E, TConnexion::Administrateur);
  LAdministrateur->ModifierDateEffetMinimum(TDateTime(JourDeSemaine(2) + 0.5));
  EXPECT_EQ(C()->GetDateEffetMinimum().Valeur, JourDeSemaine(2));
  EXPECT_EQ(Ecoute->Appels, 1);
  try {
    LAdministrateur->ModifierDateEffetMinimum(TDateTime(Debut() - 10));
    ADD_FAILURE() << "accepted";
  } catch (const EErreurDateEffetMinHorsAnneeScolaire& e) {
    EXPECT_EQ(e.Message(), u"Date d'effet minimum hors année scolaire");
  }
  EXPECT_EQ(C()->GetDateEffetMinimum().Valeur, JourDeSemaine(2));
}

}  // namespace test_parametres_configuration
}  // namespace tessaron
