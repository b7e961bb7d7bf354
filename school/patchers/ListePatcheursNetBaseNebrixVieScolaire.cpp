// The school list's routines of the school-life and people side: pupils and
// their memberships, establishments, main teachers, class councils' agenda
// events, logins and contact details of every kind of person, teachers'
// rights profiles and a few establishment settings. Each changes the base
// through its services, so that a repair passes the checks of a user's
// change; the services are asked for only when there is something to do.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/IndicatifTelephone.h"
#include "foundation/serialisation/Resultat.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PatchRelationsClasseIncoherentes,
                  u"%d RelationsRessourceEleve (classe) incohérentes");
TS_RESOURCESTRING(RS_PatchRelationsPartieIncoherentes,
                  u"%d RelationsRessourceEleve (partie) incohérentes");
TS_RESOURCESTRING(RS_PatchBornesPartiesIncoherentes,
                  u"%d Bornes RelationsRessourceEleve (parties) incohérentes");
TS_RESOURCESTRING(RS_PatchRelationsGroupeIncoherentes,
                  u"%d RelationsRessourceEleve (groupe) incohérentes");
TS_RESOURCESTRING(RS_PatchBornesGroupesIncoherentes,
                  u"%d Bornes RelationsGroupeEleve (groupe) incohérentes");
TS_RESOURCESTRING(RS_PatchAuthentifiantRenomme,
                  u"Identifiant de connexion renommé (déjà utilisé) : %s, Ident %d, %s");
TS_RESOURCESTRING(RS_PatchAuthentifiantNonEcrit,
                  u"Identifiant de connexion non corrigé après %d essais : %s, Ident %d, %s");

namespace {

// The service, asked for once on first use.
template <class I>
class TServiceDiffereVieScolaire {
 public:
  explicit TServiceDiffereVieScolaire(const TBaseXiSco* ABase) : FBase(ABase) {}
  I* operator->() {
    if (!FService) FService = ServiceRequis<I>(FBase);
    return FService.get();
  }

 private:
  const TBaseXiSco* FBase;
  IPtr<I> FService;
};

// The numbers of a table's articles, in creation order: the walks change
// and delete articles as they go.
std::vector<uint32_t> NumerosVieScolaire(const TXiClientServeur_* AXi) {
  std::vector<uint32_t> r;
  r.reserve(static_cast<size_t>(std::max(AXi->NbArticles(), 0)));
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->NumeroDeRang(i));
  return r;
}

// The numbers of AXi's articles whose record satisfies APredicat.
template <class X, class P>
std::vector<uint32_t> FiltrerVieScolaire(X* AXi, P&& APredicat) {
  std::vector<uint32_t> r;
  for (uint32_t n : NumerosVieScolaire(AXi))
    if (APredicat(AXi->Article(n))) r.push_back(n);
  return r;
}

bool EstBlancVieScolaire(char16_t c) {
  return c <= u' ';
}
UString SansBlancsAGaucheVieScolaire(const UString& ATexte) {
  size_t i = 0;
  while (i < ATexte.size() && EstBlancVieScolaire(ATexte[i])) ++i;
  return ATexte.substr(i);
}
UString SansBlancsADroiteVieScolaire(const UString& ATexte) {
  size_t n = ATexte.size();
  while (n > 0 && EstBlancVieScolaire(ATexte[n - 1])) --n;
  return ATexte.substr(0, n);
}
bool EstVideSansBlancsVieScolaire(const UString& ATexte) {
  return std::all_of(ATexte.begin(), ATexte.end(), EstBlancVieScolaire);
}

// A clear text overwritten before it is released.
void EffacerVieScolaire(UString& ATexte) {
  std::fill(ATexte.begin(), ATexte.end(), u'\0');
  ATexte.clear();
}

// One call of a counting routine: 1 to NbCorriges when it passes, 1 to
// NbNonCorriges when it raises.
template <class F>
void CompterAppelVieScolaire(TListePatcheursNetBase& AListe, F&& AAppel) {
  try {
    AAppel();
    ++AListe.NbCorriges;
  } catch (const std::exception&) {
    ++AListe.NbNonCorriges;
  }
}

// One call of a silent routine.
template <class F>
void AppelSilencieuxVieScolaire(F&& AAppel) {
  try {
    AAppel();
  } catch (const std::exception&) {
  }
}

// --- Logins

// The login fields of a person, in the order of the login kinds GAut_Nebrix,
// GAut_ENT, GAut_CAS, GAut_Tulvanex (0: none).
using TypeChampsAuthentifiantVS = std::array<uint32_t, 4>;
constexpr TypeGenreAuthentifiant KGenresChampsAuthentifiant[] = {GAut_Nebrix, GAut_ENT, GAut_CAS,
                                                                 GAut_Tulvanex};
const char16_t* const KNomsGenresAuthentifiant[] = {u"Nebrix", u"ENT", u"CAS", u"Tulvanex"};

// A login whose write keeps failing is renamed this many times at most.
constexpr int KEssaisRenommageAuthentifiant = 10;

// A report line of 102 stars.
const UString KEtoilesAuthentifiants(102, u'*');

class TCorrecteurGenresAuthentifiants {
 public:
  TCorrecteurGenresAuthentifiants(TCustomListePatcheursNetBaseNebrix& AListe)
      : FListe(AListe), FBase(AListe.BaseSco()) {}

  // Every person of AXi, with the logins AChamps gives of a record.
  template <class X, class C>
  void Personnes(X* AXi, const char16_t* ANomGenre, TypeGenreConnexion AConnexion,
                 bool AAvecTulvanex, C&& AChamps) {
    std::array<uint32_t, 4> LCompteurs{};
    for (uint32_t p : NumerosVieScolaire(AXi)) {
      const auto& LPersonne = AXi->Article(p);
      const TypeChampsAuthentifiantVS LChamps = AChamps(LPersonne);
      const uint32_t LIdent = LPersonne.Ident;
      for (size_t k = 0; k < LChamps.size(); ++k)
        if (Corriger(LChamps[k], KGenresChampsAuthentifiant[k], AConnexion, ANomGenre, LIdent))
          ++LCompteurs[k];
    }
    if (std::all_of(LCompteurs.begin(), LCompteurs.end(), [](uint32_t c) { return c == 0; }))
      return;
    UString LBloc =
        KEtoilesAuthentifiants + u"\r\n---> Nombre total de " + ANomGenre + u" : " +
        Format(u"%d", {AXi->NbArticles()}) +
        u"\r\n---> Genres Connexion / Authentifiant corrigés : " +
        Format(u"%d (Nebrix), %d (ENT), %d (CAS)", {LCompteurs[0], LCompteurs[1], LCompteurs[2]});
    if (AAvecTulvanex) LBloc += Format(u"%d (Tulvanex)", {LCompteurs[3]});
    LBloc += u"\r\n" + KEtoilesAuthentifiants;
    if (!FRapport.empty()) FRapport += u"\r\n";
    FRapport += LBloc;
  }

  // The summary line, then one line per login renamed or left unwritten.
  void Rapporter() {
    if (!FRapport.empty()) FListe.AjouterErreur(Nouveau<TErreur>(FRapport));
    for (const UString& l : FLignes) FListe.AjouterErreur(Nouveau<TErreur>(l));
  }

 private:
  // True when the login ANumero existed with other kinds (it is counted,
  // even when its write failed). AIdent: the person's, for the report.
  bool Corriger(uint32_t ANumero, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                const char16_t* ANomGenre, uint32_t AIdent) {
    TXiAuthentifiant* LXi = FBase->XiAuthentifiant();
    if (ANumero == 0 || !LXi->ArticleExiste(ANumero)) return false;
    TypeAuthentifiant r = LXi->Article(ANumero);
    if (r.GenreAuthentifiant == AGenre && r.GenreConnexion == AConnexion) return false;
    r.GenreAuthentifiant = AGenre;
    r.GenreConnexion = AConnexion;
    const UString LGenre = KNomsGenresAuthentifiant[IndiceGenre(AGenre)];
    switch (Ecrire(ANumero, r)) {
      case TEcriture::Ecrit:
        break;
      case TEcriture::Renomme:
        FLignes.push_back(
            Format(RS_PatchAuthentifiantRenomme, {UString(ANomGenre), AIdent, LGenre}));
        break;
      case TEcriture::NonEcrit:
        FLignes.push_back(
            Format(RS_PatchAuthentifiantNonEcrit,
                   {KEssaisRenommageAuthentifiant + 1, UString(ANomGenre), AIdent, LGenre}));
        break;
    }
    return true;
  }

  static int IndiceGenre(TypeGenreAuthentifiant AGenre) {
    for (int i = 0; i < 4; ++i)
      if (KGenresChampsAuthentifiant[i] == AGenre) return i;
    return 0;
  }

  enum class TEcriture { Ecrit, Renomme, NonEcrit };

  // Writes the login; when the write raises (a login text already used),
  // appends 1, then 2... to its text and writes again, a bounded number of
  // times. The clear text lives only here and is wiped.
  TEcriture Ecrire(uint32_t ANumero, TypeAuthentifiant& r) {
    if (Essayer(ANumero, r)) return TEcriture::Ecrit;
    // Without the service every renamed write would fail the same way.
    if (!FService) return TEcriture::NonEcrit;
    UString LTexte;
    if (!r.Login.TryGetEnClair(LTexte)) return TEcriture::NonEcrit;
    const uint32_t LMode = r.Login.FModeComparaison;
    bool LEcrit = false;
    for (int i = 1; i <= KEssaisRenommageAuthentifiant && !LEcrit; ++i) {
      LTexte += Format(u"%d", {i});
      r.Login.SetEnClair(LTexte);
      r.Login.FModeComparaison = LMode;
      LEcrit = Essayer(ANumero, r);
    }
    EffacerVieScolaire(LTexte);
    return LEcrit ? TEcriture::Renomme : TEcriture::NonEcrit;
  }

  // The service is looked up once, on the first write; when the base has
  // none, every write fails without a look-up or a raise per login.
  bool Essayer(uint32_t ANumero, TypeAuthentifiant& r) {
    if (!FServiceCherche) {
      FServiceCherche = true;
      FService = ServiceRecense<IServiceAuthentifiant>(FBase);
    }
    if (!FService) return false;
    try {
      FService->Modifier(ANumero, r, false);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  TCustomListePatcheursNetBaseNebrix& FListe;
  TBaseXiSco* FBase;
  IPtr<IServiceAuthentifiant> FService;
  bool FServiceCherche = false;
  UString FRapport;
  std::vector<UString> FLignes;
};

// --- Pupils' memberships

// The memberships of AGenre, kept in AListe by APredicat, appended.
void CollecterRelationsVieScolaire(
    TXiRelationRessourceEleve* AXi, TypeGenreRessource AGenre,
    const std::function<bool(const TypeRelationRessourceEleve&)>& APredicat,
    std::vector<uint32_t>& AListe) {
  for (uint32_t n : NumerosVieScolaire(AXi)) {
    const TypeRelationRessourceEleve& r = AXi->Article(n);
    if (r.GenreRessource == AGenre && APredicat(r)) AListe.push_back(n);
  }
}

struct TTextesRelationsVieScolaire {
  const TChaineRessource* Incoherentes;
  const TChaineRessource* Bornes;
};

// The memberships of a class part or a group: those of the empty resource,
// of no resource or of no pupil deleted; then the pupils taken out of the
// resource before and after the school year, and the memberships that end
// before they start deleted.
void CorrigerRelationsDeGenreVieScolaire(TCustomListePatcheursNetBaseNebrix& AListe,
                                         TypeGenreRessource AGenre, uint32_t ARessourceVide,
                                         const TTextesRelationsVieScolaire& ATextes) {
  TBaseXiSco* LBase = AListe.BaseSco();
  TXiRelationRessourceEleve* LXi = LBase->XiRelationRessourceEleve();
  TServiceDiffereVieScolaire<IServiceRelationRessourceEleveSco> LRelations(LBase);
  TServiceDiffereVieScolaire<IServiceGestionRessourcesDeleve> LGestion(LBase);

  std::vector<uint32_t> LIncoherentes;
  CollecterRelationsVieScolaire(
      LXi, AGenre,
      [&](const auto& r) { return r.NumeroRessource == ARessourceVide && ARessourceVide != 0; },
      LIncoherentes);
  CollecterRelationsVieScolaire(
      LXi, AGenre, [](const auto& r) { return r.NumeroRessource == 0; }, LIncoherentes);
  CollecterRelationsVieScolaire(
      LXi, AGenre, [](const auto& r) { return r.NumeroEleve == 0; }, LIncoherentes);
  if (!LIncoherentes.empty()) {
    AListe.AjouterErreur(Nouveau<TErreur>(Format(*ATextes.Incoherentes, {LIncoherentes.size()})));
    LRelations->DetruireTableau(LIncoherentes, OOT_ContinuerSiErreur);
  }

  const TDateTime LPremiere = LBase->ParametresAnnee()->GetPremiereDate();
  const TDateTime LDerniere = LBase->ParametresAnnee()->GetDerniereDate();
  size_t LTotal = 0;
  auto Enlever = [&](const std::vector<uint32_t>& ARelations, TDateTime ADebut, TDateTime AFin) {
    LTotal += ARelations.size();
    for (uint32_t n : ARelations) {
      if (!LXi->ArticleExiste(n)) continue;
      const TypeRelationRessourceEleve r = LXi->Article(n);
      AppelSilencieuxVieScolaire([&] {
        if (AGenre == TypeGenreRessource::Groupe)
          LGestion->EnleverLEleveDuGroupeEntreLesDates(r.NumeroEleve, r.NumeroRessource, ADebut,
                                                       AFin, false, true);
        else
          LGestion->EnleverLEleveDeLaPartieEntreLesDates(r.NumeroEleve, r.NumeroRessource, ADebut,
                                                         AFin, false, true);
      });
    }
  };
  Enlever(LXi->ListerRelationsDeGenreSurPeriode(AGenre, 0.0, LPremiere - 1.0), 0.0,
          LPremiere - 1.0);
  Enlever(LXi->ListerRelationsDeGenreSurPeriode(AGenre, LDerniere + 1.0, CDateSansFin),
          LDerniere + 1.0, CDateSansFin);
  const std::vector<uint32_t> LInversees = LXi->ListerRelationsIncoherentes(AGenre);
  LTotal += LInversees.size();
  if (!LInversees.empty()) LRelations->DetruireTableau(LInversees, OOT_ContinuerSiErreur);
  if (LTotal > 0) AListe.AjouterErreur(Nouveau<TErreur>(Format(*ATextes.Bornes, {LTotal})));
}

// --- Rights profiles

// Each profile that AChanger changes is written back; silent.
template <class F>
void ModifierProfilsVieScolaire(TBaseXiSco* ABase, const std::vector<uint32_t>& AProfils,
                                F&& AChanger) {
  TServiceDiffereVieScolaire<IServiceAutorisationProfesseur> LService(ABase);
  TXiAutorisationProfesseur* LXi = ABase->XiAutorisationProfesseur();
  for (uint32_t n : AProfils) {
    if (!LXi->ArticleExiste(n)) continue;
    TypeAutorisationProfesseur r = LXi->Article(n);
    if (!AChanger(r)) continue;
    AppelSilencieuxVieScolaire([&] { LService->ModifierSurModele(n, r); });
  }
}

}  // namespace

// --- Establishments, councils, main teachers

void TCustomListePatcheursNetBaseNebrix::CreerEvenementsConseilsDeClasse() {
  TServiceDiffereVieScolaire<IServiceInternetEvenement> LService(BaseSco());
  for (uint32_t c : NumerosVieScolaire(BaseSco()->XiConseilDeClasse())) {
    TypeInternetEvenement e;
    e.NumeroRessourceAgenda = c;
    e.Genre = GIE_ConseilDeClasse;
    e.Couleur = 0x00ACA0FF;
    e.SansHoraire = false;
    e.Publie = false;
    uint32_t LCree = 0;
    LService->CreerSurModele(e, LCree);
  }
}

void TCustomListePatcheursNetBaseNebrix::SupprimerEtablissementsInutilises() {
  TXiEtablissement* LXi = BaseSco()->XiEtablissement();
  TServiceDiffereVieScolaire<IServiceEtablissement> LService(BaseSco());
  const TypeUtilisationsEtablissement LEleve{UE_Eleve};
  for (uint32_t n : NumerosVieScolaire(LXi)) {
    if (!LXi->ArticleExiste(n) || LXi->Article(n).Utilisation != LEleve) continue;
    if (!LXi->PeutSupprimer(n) || LXi->EstReference(n)) continue;
    CompterAppelVieScolaire(*this, [&] { LService->Supprimer(n); });
  }
  AjouterBilan(u"Suppression Etablissements Inutilises");
}

void TCustomListePatcheursNetBaseNebrix::SupprimerProfsPrincipauxVides() {
  TXiRelationClassePP* LXi = BaseSco()->XiRelationClassePP();
  const uint32_t LVide = BaseSco()->XiProfesseur()->NumeroProfesseurVide();
  auto RelationsDuVide = [&] {
    return FiltrerVieScolaire(
        LXi, [&](const TypeRelationClassePP& r) { return r.NumeroProfesseur == LVide; });
  };
  if (LVide == 0) return;
  const std::vector<uint32_t> LAvant = RelationsDuVide();
  if (LAvant.empty()) return;
  ServiceRequis<IServiceRelationClassePP>(BaseSco())->SupprimerTableau(LAvant,
                                                                       OOT_ContinuerSiErreur);
  const size_t LReste = RelationsDuVide().size();
  NbNonCorriges += static_cast<uint32_t>(LReste);
  NbCorriges += static_cast<uint32_t>(LAvant.size() - std::min(LReste, LAvant.size()));
  AjouterBilan(u"Erreurs de profs principaux détectés");
}

// --- Pupils

void TCustomListePatcheursNetBaseNebrix::SupprimerBlancsNomsEleves() {
  TXiEleve* LXi = BaseSco()->XiEleve();
  TServiceDiffereVieScolaire<IServiceEleve> LService(BaseSco());
  std::vector<uint32_t> LSansNom;
  for (uint32_t n : NumerosVieScolaire(LXi)) {
    TypeEleve r = LXi->Article(n);
    if (r.Nom.empty()) {
      LSansNom.push_back(n);
      continue;
    }
    UString LNom = SansBlancsAGaucheVieScolaire(r.Nom);
    UString LPrenom = SansBlancsADroiteVieScolaire(r.Prenom);
    if (LNom == r.Nom && LPrenom == r.Prenom) continue;
    r.Nom = std::move(LNom);
    r.Prenom = std::move(LPrenom);
    CompterAppelVieScolaire(
        *this, [&] { LService->ModifierSurModele(n, r, true, false, false, false, false); });
  }
  for (uint32_t n : LSansNom)
    CompterAppelVieScolaire(*this, [&] { LService->Supprimer(n, false); });
  AjouterBilan(u"Elèves avec des blancs");
}

void TCustomListePatcheursNetBaseNebrix::SupprimerRelationsClasseIncoherentes() {
  TXiRelationRessourceEleve* LXi = BaseSco()->XiRelationRessourceEleve();
  const TypeGenreRessource LClasse = TypeGenreRessource::Classe;
  std::vector<uint32_t> LListe;
  CollecterRelationsVieScolaire(
      LXi, LClasse, [](const auto& r) { return r.NumeroRessource == 0; }, LListe);
  CollecterRelationsVieScolaire(
      LXi, LClasse, [](const auto& r) { return r.NumeroEleve == 0; }, LListe);
  CollecterRelationsVieScolaire(
      LXi, LClasse, [](const auto& r) { return r.DateDebut > r.DateFin; }, LListe);
  if (LListe.empty()) return;
  AjouterErreur(Nouveau<TErreur>(Format(RS_PatchRelationsClasseIncoherentes, {LListe.size()})));
  ServiceRequis<IServiceRelationRessourceEleveSco>(BaseSco())->DetruireTableau(
      LListe, OOT_ContinuerSiErreur);
}

void TCustomListePatcheursNetBaseNebrix::CorrigerRelationsPartiesEleves() {
  CorrigerRelationsDeGenreVieScolaire(
      *this, TypeGenreRessource::PartieDivision, BaseSco()->XiPartieDeClasse()->NumeroPartieVide(),
      {&RS_PatchRelationsPartieIncoherentes, &RS_PatchBornesPartiesIncoherentes});
}

void TCustomListePatcheursNetBaseNebrix::CorrigerRelationsGroupesEleves() {
  CorrigerRelationsDeGenreVieScolaire(
      *this, TypeGenreRessource::Groupe, BaseSco()->XiGroupe()->NumeroGroupeVide(),
      {&RS_PatchRelationsGroupeIncoherentes, &RS_PatchBornesGroupesIncoherentes});
}

void TCustomListePatcheursNetBaseNebrix::AutoriserEmailEleves() {
  TServiceDiffereVieScolaire<IServiceEleve> LService(BaseSco());
  for (uint32_t n : NumerosVieScolaire(BaseSco()->XiEleve()))
    AppelSilencieuxVieScolaire([&] { LService->ModifierEmailAutorise(n, true); });
}

// --- Rights profiles

void TCustomListePatcheursNetBaseNebrix::EtendreAutorisationsInternetProfils() {
  TXiAutorisationProfesseur* LXi = BaseSco()->XiAutorisationProfesseur();
  std::vector<uint32_t> LProfils;
  for (uint32_t n : {LXi->GetNumeroAutorisationProfil1(), LXi->GetNumeroAutorisationProfil2()})
    if (n != 0) LProfils.push_back(n);
  ModifierProfilsVieScolaire(BaseSco(), LProfils, [](TypeAutorisationProfesseur& r) {
    bool LChange = false;
    auto Etendre = [&](bool TypeAutorisationModeEnseignant::*AChamp) {
      if (r.AutModeEnseignant.*AChamp && !(r.AutInternet.*AChamp)) {
        r.AutInternet.*AChamp = true;
        LChange = true;
      }
    };
    Etendre(&TypeAutorisationModeEnseignant::SaisieNotes);
    Etendre(&TypeAutorisationModeEnseignant::AccesNotesEtDevoirs);
    return LChange;
  });
}

void TCustomListePatcheursNetBaseNebrix::InitialiserTailleMaxDocJointProfils() {
  ModifierProfilsVieScolaire(
      BaseSco(), NumerosVieScolaire(BaseSco()->XiAutorisationProfesseur()),
      [](TypeAutorisationProfesseur& r) {
        bool LChange = false;
        for (TypeAutorisationModeEnseignant* m : {&r.AutModeEnseignant, &r.AutInternet})
          if (m->AutCahierDeTexte.TailleMaxDocJoint == 0) {
            m->AutCahierDeTexte.TailleMaxDocJoint = CTailleMaxDocJointDefaut;
            LChange = true;
          }
        return LChange;
      });
}

void TCustomListePatcheursNetBaseNebrix::RetirerGestionNonGAEVProfils() {
  ModifierProfilsVieScolaire(
      BaseSco(), NumerosVieScolaire(BaseSco()->XiAutorisationProfesseur()),
      [](TypeAutorisationProfesseur& r) {
        if (!r.AutModeEnseignant.GestionNonGAEVAutorisee && !r.AutInternet.GestionNonGAEVAutorisee)
          return false;
        r.AutModeEnseignant.GestionNonGAEVAutorisee = false;
        r.AutInternet.GestionNonGAEVAutorisee = false;
        return true;
      });
}

void TCustomListePatcheursNetBaseNebrix::RestreindreAccesKIVProfils() {
  ModifierProfilsVieScolaire(
      BaseSco(), NumerosVieScolaire(BaseSco()->XiAutorisationProfesseur()),
      [](TypeAutorisationProfesseur& r) {
        auto Restreint = [](const TypeAutorisationModeEnseignant& m) {
          return !m.AccesKIVClasses && !m.AccesKIVMonEquipe && !m.AutCompetence.AccesKIVProfs;
        };
        if (Restreint(r.AutModeEnseignant) && Restreint(r.AutInternet) &&
            r.AutInternet.AccesKIVMesEleves)
          return false;
        for (TypeAutorisationModeEnseignant* m : {&r.AutModeEnseignant, &r.AutInternet}) {
          m->AccesKIVClasses = false;
          m->AccesKIVMonEquipe = false;
          m->AutCompetence.AccesKIVProfs = false;
        }
        r.AutInternet.AccesKIVMesEleves = true;
        return true;
      });
}

// --- Logins and contact details

void TCustomListePatcheursNetBaseNebrix::CorrectionSmsEtEMailAutorise() {
  TXiCoordonnees* LCoordonnees = BaseSco()->XiCoordonnees();
  TServiceDiffereVieScolaire<IServiceCoordonnees> LService(BaseSco());
  for (uint32_t m : NumerosVieScolaire(BaseSco()->XiMaitreDeStage())) {
    const uint32_t c = BaseSco()->XiMaitreDeStage()->Article(m).NumeroCoordonnees;
    if (c == 0 || !LCoordonnees->ArticleExiste(c)) continue;
    const TypeCoordonnees r = LCoordonnees->Article(c);
    const bool LSms = !EstVideSansBlancsVieScolaire(r.TelephonePortable.Numero);
    if (r.SMSAutorise != LSms)
      CompterAppelVieScolaire(*this, [&] { LService->ModifierSMSAutorise(c, LSms); });
    const bool LEmail = !EstVideSansBlancsVieScolaire(r.Email);
    if (r.EmailAutorise != LEmail)
      CompterAppelVieScolaire(*this, [&] { LService->ModifierEmailAutorise(c, LEmail); });
  }
  AjouterBilan(u"CorrectionSmsEtEMailAutorise");
}

void TCustomListePatcheursNetBaseNebrix::CorrigerGenresAuthentifiants() {
  TBaseXiSco* b = BaseSco();
  TCorrecteurGenresAuthentifiants c(*this);
  c.Personnes(b->XiResponsable(), u"responsables", GConnex_Resp, false,
              [](const TypeResponsable& r) {
                return TypeChampsAuthentifiantVS{r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                                                 r.NumeroAuthentifiantCAS, 0};
              });
  c.Personnes(
      b->XiProfesseur(), u"professeurs", GConnex_PersonnelProfs, true, [](const TypeProfesseur& r) {
        return TypeChampsAuthentifiantVS{r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                                         r.NumeroAuthentifiantCAS, r.NumeroAuthentifiantTulvanex};
      });
  c.Personnes(b->XiPersonnel(), u"personnels", GConnex_PersonnelProfs, false,
              [](const TypePersonnel& r) {
                return TypeChampsAuthentifiantVS{r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                                                 r.NumeroAuthentifiantCAS, 0};
              });
  c.Personnes(b->XiMaitreDeStage(), u"maîtres de stage", GConnex_MaitresStages, false,
              [](const TypeMaitreDeStage& r) {
                return TypeChampsAuthentifiantVS{r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                                                 r.NumeroAuthentifiantCAS, 0};
              });
  c.Personnes(b->XiInspecteurPedagogique(), u"inspecteurs", GConnex_Academie, false,
              [](const TypeInspecteurPedagogique& r) {
                return TypeChampsAuthentifiantVS{r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                                                 r.NumeroAuthentifiantCAS, 0};
              });
  c.Personnes(b->XiEleve(), u"élèves", GConnex_Eleves, false, [](const TypeEleve& r) {
    return TypeChampsAuthentifiantVS{r.NumeroAuthentifiant, r.NumeroAuthentifiantENT,
                                     r.NumeroAuthentifiantCAS, 0};
  });
  c.Rapporter();
}

void TCustomListePatcheursNetBaseNebrix::NormaliserTelephonesPortables() {
  TXiCoordonnees* LXi = BaseSco()->XiCoordonnees();
  const UString LDefaut = BaseSco()->ParametresContact()->GetIndicatifTelephonique();
  TServiceDiffereVieScolaire<IServiceCoordonnees> LService(BaseSco());
  for (uint32_t n : NumerosVieScolaire(LXi)) {
    const TypeTelephonePortable& LStocke = LXi->Article(n).TelephonePortable;
    const TypeTelephonePortable t = VerifierIndicatifTelephonePortable(LStocke, LDefaut);
    if (t.Indicatif == LStocke.Indicatif) continue;
    AppelSilencieuxVieScolaire([&] { LService->ModifierTelephonePortable(n, t); });
  }
}

// --- Staff, teachers, settings

void TCustomListePatcheursNetBaseNebrix::SupprimerAffectationsClasseBidon() {
  const uint32_t LVide = BaseSco()->XiClasse()->NumeroClasseVide();
  if (LVide == 0) return;
  const std::vector<uint32_t> LListe = FiltrerVieScolaire(
      BaseSco()->XiRelationPersonnelRessource(), [&](const TypeRelationPersonnelRessource& r) {
        return r.GenreRessource == TypeGenreRessource::Classe && r.NumeroRessource == LVide;
      });
  TServiceDiffereVieScolaire<IServiceRelationPersonnelRessource> LService(BaseSco());
  for (uint32_t n : LListe) CompterAppelVieScolaire(*this, [&] { LService->Supprimer(n); });
  AjouterBilan(u"Corrections Affectation de la classe BIDON aux personnels");
}

void TCustomListePatcheursNetBaseNebrix::InitialiserTailleMaxDocJointEtablissement() {
  ServiceRequis<IServiceParametresConfiguration>(BaseSco())->ModifierTailleMaxDocJointEtablissement(
      2048);
}

void TCustomListePatcheursNetBaseNebrix::InitialiserNumeroInseeProfesseurs() {
  TXiProfesseur* LXi = BaseSco()->XiProfesseur();
  TServiceDiffereVieScolaire<IServiceProfesseur> LService(BaseSco());
  for (uint32_t n : NumerosVieScolaire(LXi)) {
    const TypeProfesseur& r = LXi->Article(n);
    if (r.NUMEN.empty() || !r.NumeroInsee.empty()) continue;
    const UString LNumen = r.NUMEN;
    AppelSilencieuxVieScolaire([&] { LService->ModifierNumeroInsee(n, LNumen); });
  }
}

}  // namespace tessaron
