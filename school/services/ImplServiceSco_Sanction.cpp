// The sanctions' service (IServiceSanction). A sanction takes its letter and
// SMS models from its nature when it names none and counts its days from its
// dates when it names none; a temporary exclusion's end follows its start,
// its days, the days its suspension spares and the days revoked from the
// previous sanctions it is linked to (the ceiling taken on the stored
// floats), never past the year's last date; a total suspension clears both
// dates. A deleted sanction takes its dossier elements, the dossiers they
// alone held and its links to previous sanctions with it. The dossier's
// author is the request's, another teacher only for an administrator.
// The meal absences of exclusions and the grid entry of a pupil's day are
// not carried out here yet (EOperationNonApplicable). Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/SuppressionEvenementVS.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/services/Discipline.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_sanction {

TXiClientServeur_* Sanctions(TBaseXiSco* b) {
  return b->XiSanction();
}
TXiClientServeur_* Objets(TBaseXiSco* b) {
  return b->XiObjetDossier();
}
TXiClientServeur_* Natures(TBaseXiSco* b) {
  return b->XiNatureSanction();
}
TXiClientServeur_* Professeurs(TBaseXiSco* b) {
  return b->XiProfesseur();
}
TXiClientServeur_* Personnels(TBaseXiSco* b) {
  return b->XiPersonnel();
}
TXiClientServeur_* LettresTypes(TBaseXiSco* b) {
  return b->XiLettreType();
}
TXiClientServeur_* SMSTypes(TBaseXiSco* b) {
  return b->XiSMSType();
}
TXiClientServeur_* Structures(TBaseXiSco* b) {
  return b->XiStructureAccueil();
}

IPtr<IServiceSanction> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceSanction>(B);
}
TypeSanction& Sanction(TAppelDeclare& a) {
  return *static_cast<TypeSanction*>(a.Enregistrement);
}
TypeSanction Lire(TBaseXiSco* B, uint32_t n) {
  TypeSanction r;
  B->XiSanction()->LireExistant(n, r);
  return r;
}
void ErreurEnException(const IPtr<IResultat>& r) {
  if (r && r->EstErreur()) throw Exception(r->GetMessage());
}
bool Date(TDateTime d) {
  return d.Valeur != 0;
}

bool EstExclusionTemporaire(TypeGenreSanction g) {
  return g == GS_ExclusionTemporaireEtablissement || g == GS_ExclusionTemporaireClasse ||
         g == GS_Autre_Exclusion || g == GS_ExclusionInternat || g == GS_ExclusionDP;
}

// The days of suspension of the sanctions ASanction revokes.
double JoursRevoques(TBaseXiSco* B, uint32_t ASanction) {
  double r = 0;
  TXiRelationSanctionSanctionsPrecedentes* t = B->XiRelationSanctionSanctionsPrecedentes();
  for (uint32_t l : t->ListerParSanction(ASanction))
    if (const TypeRelationSanctionSanctionsPrecedentes* x = t->TrouverArticle(l))
      if (const TypeSanction* p = B->XiSanction()->TrouverArticle(x->NumeroSanctionPrecedente))
        r += p->DureeSursis;
  return r;
}

// The end of r (stored sanction ASanction) from its start, days and
// suspension; never past the year's last date.
void RecalculerDateFin(TBaseXiSco* B, uint32_t ASanction, TypeSanction& r) {
  if (EstExclusionTemporaire(B->XiSanction()->GetGenreSanction(ASanction)) && Date(r.DateDebut)) {
    const double f = r.DateDebut.Valeur + std::ceil(r.NombreDeJours) - 1 +
                     JoursRevoques(B, ASanction) - std::ceil(r.DureeSursis);
    r.DateFin = TDateTime(f < r.DateDebut.Valeur ? 0.0 : f);
  } else if (Date(r.DateFin) && r.DateFin.Valeur < r.DateDebut.Valeur && r.NombreDeJours > 0) {
    r.DateFin = TDateTime(r.DateDebut.Valeur + r.NombreDeJours);
  }
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (r.DateFin.Valeur > LDerniere.Valeur) r.DateFin = LDerniere;
}

// The dossier of the sanction, its author as the request allows.
void CreerDossier(TBaseXiSco* B, uint32_t ASanction, uint32_t AObjet, uint32_t AProfesseur) {
  uint32_t LCree = 0;
  ServiceRequis<IServiceDossier>(B)->CreerPourElementDeGenre(GE_Sanction, ASanction, AObjet,
                                                             AProfesseur, 0, LCree);
}

// --- Creation.

void PreparerCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction& r = Sanction(a);
  if (r.NumeroNatureSanction != 0) {
    TypeNatureSanction n;
    B->XiNatureSanction()->LireExistant(r.NumeroNatureSanction, n);
    if (r.NumeroLettreType == 0) r.NumeroLettreType = n.NumeroLettreType;
    if (r.NumeroSMSType == 0) r.NumeroSMSType = n.NumeroSMSType;
  }
  if (r.NombreDeJours == 0 && Date(r.DateDebut) && Date(r.DateFin))
    r.NombreDeJours = static_cast<float>(std::trunc(r.DateFin.Valeur - r.DateDebut.Valeur) + 1);
}

void ApresCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypeSanction& r = Sanction(a);
  if (r.NumeroObjetDossier != 0 && B->XiObjetDossier()->GetPublicationWeb(r.NumeroObjetDossier))
    Service(B)->ModifierPublicationWeb(a.Numero, true);
}

// --- Dates, days and suspension.

void ModifierDateDebut(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const TDateTime LAncien = r.DateDebut;
  r.DateDebut = Parametre<TDateTime>(a, u"ADate");
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (!Date(r.DateDebut)) {
    r.DateFin = TDateTime(0);
  } else if (B->XiSanction()->GetGenreSanction(a.Numero) == GS_Responsabilisation) {
    if (Date(r.DateFin) && r.DateFin.Valeur < r.DateDebut.Valeur)
      r.DateFin = TDateTime(
          std::min(r.DateFin.Valeur + r.DateDebut.Valeur - LAncien.Valeur, LDerniere.Valeur));
  } else if (Parametre<bool>(a, u"ARecalculDateDeFin")) {
    if (!Date(r.DateFin) || r.DateFin.Valeur < r.DateDebut.Valeur)
      r.DateFin = TDateTime(r.NombreDeJours >= 1 ? r.DateDebut.Valeur + r.NombreDeJours - 1
                                                 : r.DateDebut.Valeur);
    RecalculerDateFin(B, a.Numero, r);
  }
  B->XiSanction()->Modifier(a.Numero, r);
}

void ModifierNombreDeJour(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  r.NombreDeJours = Parametre<float>(a, u"ANombredeJours");
  if (Parametre<bool>(a, u"ARecalculDateDeFin")) RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
}

void ModifierDemiJourneeDebut(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  r.DemiJourneeDebut = Parametre<TypeDemiJournee>(a, u"ADemiJourneeDebut");
  RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
}

void ModifierSursis(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const TypeGenreSursis s = Parametre<TypeGenreSursis>(a, u"ASursis");
  if (s == GSU_SansSursis) {
    r.DureeSursis = 0;
    r.DateDeFinDeSursis = TDateTime(0);
  } else if (s == GSU_SursisTotal) {
    r.DureeSursis = static_cast<float>(r.NombreDeJours + JoursRevoques(B, a.Numero));
    r.DateDebut = r.DateFin = TDateTime(0);
  }
  r.Sursis = s;
  if (Date(r.DateDebut)) RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
}

void ModifierDureeSursis(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const float d = Parametre<float>(a, u"ADureeSursis");
  const double T = r.NombreDeJours + JoursRevoques(B, a.Numero);
  if (d >= T) {
    r.Sursis = GSU_SursisTotal;
    r.DureeSursis = static_cast<float>(T);
    r.DateDebut = r.DateFin = TDateTime(0);
  } else if (d == 0) {
    r.Sursis = GSU_SansSursis;
    r.DureeSursis = 0;
  } else {
    r.Sursis = GSU_SursisPartiel;
    r.DureeSursis = d;
  }
  if (Date(r.DateDebut)) RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
}

// A date before the request is none.
void ModifierDateDeFinDeSursis(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const TDateTime d = Parametre<TDateTime>(a, u"ADateDeFinDeSursis");
  r.DateDeFinDeSursis = d.Valeur < r.DateDemande.Valeur ? TDateTime(0) : d;
  B->XiSanction()->Modifier(a.Numero, r);
}

void ModifierIndividu(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  r.GenreIndividu = Parametre<TypeGenreIndividuAuteur>(a, u"AGenreIndividu");
  r.NumeroIndividu = Parametre<uint32_t>(a, u"ANumeroIndividu");
  B->XiSanction()->Modifier(a.Numero, r);
}

// The dossiers of the old object follow the new one, which must exist.
void ModifierObjetDossier(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LNouvel = Parametre<uint32_t>(a, u"ANumeroObjetDossier");
  TypeSanction r = Lire(B, a.Numero);
  const std::vector<uint32_t> LDossiers =
      B->XiElementDossier()->DossiersDElementAvecObjet(a.Numero, GE_Sanction, r.NumeroObjetDossier);
  if (!LDossiers.empty())
    ErreurEnException(ServiceRequis<IServiceDossier>(B)->ModifierObjetDossierTableau(
        LDossiers, LNouvel, OOT_AnnulerSiErreur));
  r.NumeroObjetDossier = LNouvel;
  B->XiSanction()->Modifier(a.Numero, r);
  if (B->XiObjetDossier()->GetPublicationWeb(LNouvel))
    Service(B)->ModifierPublicationWeb(a.Numero, true);
}

// --- Deletion.

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  SupprimerElementsEtDossiersVidesDeLEvenement(B, GE_Sanction, n);
  TXiRelationSanctionSanctionsPrecedentes* t = B->XiRelationSanctionSanctionsPrecedentes();
  std::vector<uint32_t> L = t->ListerParSanction(n);
  for (uint32_t x : t->ListerParSanctionPrecedente(n))
    if (std::find(L.begin(), L.end(), x) == L.end()) L.push_back(x);
  // The links' service is not served yet: a sanction linked to another
  // cannot be deleted until it is.
  if (!L.empty())
    throw EOperationNonApplicable(Format(
        Charger(RS_ServiceNonRecense), {UString(u"IServiceRelationSanctionSanctionsPrecedentes")}));
  MettreAJourDocumentsDeLEvenement(B, GEVS_Sanction, n);
}

class TMethodesSanction : public TObjetInterfacable, public TNonApplicable_IServiceSanction {
 public:
  TS_CLASSE(TMethodesSanction, TObjetInterfacable)
  TS_INTERFACES(IServiceSanction)
  explicit TMethodesSanction(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The dossier made with the sanction; its object for the dossier alone.
  void CreerAvecDossier(TypeSanction& ASanction, uint32_t ANumeroObjetDossier,
                        uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    const uint32_t p = ProfesseurDisciplineAutorise(B, ANumeroProfesseur);
    TCustomXi::VerifierArticleExiste(B->XiObjetDossier(), ANumeroObjetDossier, true);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    uint32_t n = 0;
    Service(B)->Creer(ASanction, n);
    CreerDossier(B, n, ANumeroObjetDossier, p);
    LPortee.Valider();
    ANumeroCree = n;
  }

  // All or nothing, in the order given.
  void DepersonnaliserTableau(std::span<const uint32_t> ATableauSanctions,
                              const TypeOptionOperationTableau&) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : ATableauSanctions) {
      TypeSanction r = Lire(B, n);
      SupprimerElementsEtDossiersVidesDeLEvenement(B, GE_Sanction, n);
      r.NumeroEleve = 0;
      Service(B)->Modifier(n, r);
    }
    LPortee.Valider();
  }

  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    std::vector<uint32_t> L = B->XiSanction()->GetNumerosArticles();
    std::sort(L.begin(), L.end());
    return Service(B)->SupprimerTableau(L, AOption);
  }

  // Asked for strictly before the same day a year ago; the failed ones
  // journalled.
  void SupprimerToutesLesSanctionsDePlusDUnAn() override {
    const double LLimite = DateLimitePurge().Valeur;
    TXiSanction* t = B->XiSanction();
    std::vector<uint32_t> L;
    for (uint32_t n : t->GetNumerosArticles())
      if (const TypeSanction* s = t->TrouverArticle(n);
          s && std::floor(s->DateDemande.Valeur) < LLimite)
        L.push_back(n);
    if (L.empty()) return;
    std::sort(L.begin(), L.end());
    JournaliserEchecsPurge(t, Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur),
                           u"IServiceSanction.SupprimerToutesLesSanctionsDePlusDUnAn");
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_sanction

const TDeclarationService& DeclarationServiceSanction() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_sanction;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // The elements done before a failing one stay done, whatever the option.
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = true,
                              .GarderPrecedents = true};
  };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook, bool AControlerParDefaut = true) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .ControlerParDefaut = AControlerParDefaut,
                              .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceSanction",
      .Interface = IServiceSanction::IID,
      .Table = &Sanctions,
      .Operations = {{.Methode = u"Creer",
                      .Genre = CreationSurModele,
                      .Avant = &PreparerCreation,
                      .Apres = &ApresCreation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     Propre(u"ModifierIndividu", &ModifierIndividu),
                     Champ(u"ModifierDateEffective", u"DateEffective"),
                     Champ(u"ModifierLettreType", u"NumeroLettreType"),
                     ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
                     Champ(u"ModifierSMSType", u"NumeroSMSType"),
                     ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
                     Propre(u"ModifierObjetDossier", &ModifierObjetDossier, false),
                     Champ(u"ModifierNature", u"NumeroNatureSanction"),
                     Champ(u"ModifierPersonnel", u"NumeroPersonnel"),
                     Champ(u"ModifierDateDemande", u"DateDemande"),
                     Propre(u"ModifierDateDebut", &ModifierDateDebut, false),
                     Champ(u"ModifierDateFin", u"DateFin"),
                     Champ(u"ModifierCommentaire", u"Commentaire"),
                     Champ(u"ModifierEtatLettreEnvoyee", u"LettreEnvoyee"),
                     ChampTableau(u"ModifierEtatLettreEnvoyeeDuTableau", u"LettreEnvoyee"),
                     Champ(u"ModifierEtatSMSEnvoye", u"SMSEnvoye"),
                     ChampTableau(u"ModifierEtatSMSEnvoyeDuTableau", u"SMSEnvoye"),
                     Propre(u"ModifierNombreDeJour", &ModifierNombreDeJour),
                     Propre(u"ModifierDemiJourneeDebut", &ModifierDemiJourneeDebut, false),
                     Propre(u"ModifierSursis", &ModifierSursis),
                     Propre(u"ModifierDureeSursis", &ModifierDureeSursis),
                     Propre(u"ModifierDateDeFinDeSursis", &ModifierDateDeFinDeSursis),
                     Champ(u"ModifierCirconstances", u"Circonstances"),
                     Champ(u"ModifierStructureAccueil", u"NumeroStructureAccueil"),
                     Champ(u"ModifierPublicationWeb", u"PublicationWeb"),
                     ChampTableau(u"ModifierPublicationWebTableau", u"PublicationWeb"),
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"CreerAvecDossier", u"ANumeroObjetDossier", &Objets},
                {u"CreerAvecDossier", u"ANumeroProfesseur", &Professeurs},
                {u"ModifierObjetDossier", u"ANumeroObjetDossier", &Objets, Existant},
                {u"ModifierNature", u"ANumeroNatureSanction", &Natures, Existant},
                {u"ModifierPersonnel", u"ANumeroPersonnel", &Personnels, ZeroOuExistant},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes, ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes, ZeroOuExistant},
                {u"ModifierStructureAccueil", u"ANumeroStructureAccueil", &Structures,
                 ZeroOuExistant},
                {u"AjouterModifierOuSupprimerDeLEleveALaDate", u"ANumeroNatureSanction", &Natures},
                {u"AjouterModifierOuSupprimerDeLEleveALaDate", u"ANumeroObjetDossier", &Objets},
                {u"AjouterModifierOuSupprimerDeLEleveALaDate", u"ANumeroProfesseur", &Professeurs},
                {.Methode = u"Creer",
                 .Parametre = u"ASanction",
                 .Table = &Sanctions,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"ASanction",
                 .Table = &Sanctions,
                 .Enregistrement = true}},
      .LiensGenre = {{u"ModifierIndividu", u"ANumeroIndividu", u"AGenreIndividu",
                      &InfoType<TypeGenreIndividuAuteur>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSanction>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSanction);

}  // namespace tessaron
