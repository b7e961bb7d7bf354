// The grading services.
#include "school/model/grading/TableSco_Service.h"

#include "database/XiObj.h"

#include <algorithm>

namespace tessaron {

TXiService::TXiService(const TParametresConfiguration* AConfiguration, TXiClientServeur_* AClasses,
                       TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieres, TXiClientServeur_* AProfesseurs,
                       TXiClientServeur_* ASousMatieres, TXiClientServeur_* ASurMatieres)
    : FConfiguration(AConfiguration),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSousMatieres(ASousMatieres),
      FSurMatieres(ASurMatieres) {
  FIndex[0] = CreerIndex(false, {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});
  FIndex[1] = CreerIndex(true, {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe",
                                u"NumeroProfesseur"});
  FIndex[2] = CreerIndex(false, {u"NumeroProfesseur"});
  FIndex[3] = CreerIndex(false, {u"NumeroGroupe", u"NumeroClasse"});
  FIndex[4] = CreerIndex(false, {u"NumeroClasse", u"NumeroGroupe"});
  FIndex[5] = CreerIndex(false, {u"IdentServicePere", u"GenreService"});
  FIndex[6] = CreerIndexDeclare({u"OrdreRegroupement", u"OrdreDansRegroupement"}, &TXiService::ModeIndexRegroupement);
  FIndex[7] = CreerIndex(false, {u"NumeroSurMatiere"});
}

void TXiService::DeclarerReferencements() {
  TXiSco<TypeService>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, true);
  if (FGroupes) DeclarerReference({u"NumeroGroupe"}, FGroupes, true);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  DeclarerReferenceParIdent({u"IdentServicePere", u"IdentServiceRattachement"}, this, true);
  if (FSurMatieres) DeclarerReference({u"NumeroSurMatiere"}, FSurMatieres, true);
  if (FMatieres && FSousMatieres)
    DeclarerReferenceParGenre(InfoType<TypeGenreService>(), false, false, u"GenreService", {u"NumeroMatiere"});
}

void TXiService::ValeursParDefaut(TypeService& AEnregistrement) {
  AEnregistrement = TypeService();
  AEnregistrement.GenreService = GS_Matiere;
  if (FConfiguration) {
    const TParametresConfiguration& c = *FConfiguration;
    AEnregistrement.AfficherSousMatiere = c.GetParametresServiceParDefaut(gsdAvecSousServices);
    AEnregistrement.AfficherMoyenneSousMatiere = c.GetParametresServiceParDefaut(gsdAvecMoyennesSousServices);
    AEnregistrement.AvecMoyenneMatiere = c.GetParametresServiceParDefaut(gsdAvecMoyenneMatiere);
    AEnregistrement.AppreciationParSousService = c.GetParametresServiceParDefaut(gsdAppreciationParSousService);
    AEnregistrement.AfficherToutProfSurLigneResponsable =
        c.GetParametresServiceParDefaut(gsdToutProfSurLigneResponsable);
    AEnregistrement.AfficherProfSousMatiere = c.GetParametresServiceParDefaut(gsdProfSousMatiere);
    AEnregistrement.AfficherMatiereSousService = c.GetParametresServiceParDefaut(gsdMatiereSousService);
    AEnregistrement.AfficherMatiereProfSurMemeLigne = c.GetParametresServiceParDefaut(gsdMatiereProfSurMemeLigne);
  }
  AEnregistrement.AfficherProfResponsable = true;
  AEnregistrement.Visible = true;
  AEnregistrement.VisibleDansReleve = true;
  AEnregistrement.OrdreDansReleve = 0xFFFFFFFFu;
}

TypeModeIndexation TXiService::ModeIndexRegroupement(const TypeService& AService) const {
  return AService.OrdreRegroupement != 0 && AService.OrdreDansRegroupement != 0 ? modeNonUnique : modeNonIndexe;
}

bool TXiService::EstServiceMatiere(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->GenreService == GS_Matiere;
}

bool TXiService::EstServiceDeGroupeDansClasse(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->NumeroClasse != 0 && s->NumeroGroupe != 0;
}

uint32_t TXiService::ServiceDIdent(uint32_t AIdent) {
  return AIdent != 0 ? GetNumeroParIdent(AIdent) : 0;
}

uint32_t TXiService::GetNumeroServiceEnGroupe(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s || s->NumeroClasse == 0 || s->NumeroGroupe == 0) return 0;
  TypeService LCle = *s;
  LCle.NumeroClasse = 0;
  return IndexCle()->Chercher(&LCle, 5);
}

uint32_t TXiService::GetNumeroServiceRacine(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s) return 0;
  const uint32_t LPere = ServiceDIdent(s->IdentServicePere);
  const TypeService* p = TrouverArticle(LPere);
  if (!p) return 0;
  if (p->IdentServicePere == p->Ident) return LPere;
  return ServiceDIdent(p->IdentServicePere);
}

std::vector<uint32_t> TXiService::ListerServicesFils(uint32_t AService) {
  std::vector<uint32_t> r;
  const TypeService* s = TrouverArticle(AService);
  if (!s) return r;
  TypeService LCle;
  LCle.IdentServicePere = s->Ident;
  LCle.GenreService = s->GenreService;
  for (uint32_t n : IndexPere()->ChercherNumeros(&LCle, 2))
    if (n != AService) r.push_back(n);
  return r;
}

void TXiService::EnsembleServicesApparentes(uint32_t AService, TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  if (!(s->NumeroClasse != 0 && s->NumeroGroupe != 0)) {
    TypeService LCle;
    LCle.IdentServicePere = s->Ident;
    LCle.GenreService = GS_SousMatiere;
    for (uint32_t n : IndexPere()->ChercherNumeros(&LCle, 2))
      if (n != AService) AServices.Add(n);
    return;
  }
  const uint32_t LClasse = s->NumeroClasse;
  TypeEnsembleCardinal LDuGroupe;
  if (const uint32_t g = GetNumeroServiceEnGroupe(AService)) EnsembleServicesApparentes(g, LDuGroupe);
  for (uint32_t x : LDuGroupe)
    for (uint32_t f : ListerServicesFils(x))
      if (Article(f).NumeroClasse == LClasse) AServices.Add(f);
}

void TXiService::EnsembleProfesseursCoEnseignants(uint32_t AService, bool AAvecProfesseurDuService,
                                                  TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  if (s->GenreService == GS_SousMatiere) {
    AProfesseurs.Add(s->NumeroProfesseur);
    return;
  }
  const uint32_t LProfesseur = s->NumeroProfesseur;
  const bool LCoEnseignement = s->EstEnCoEnseignement;
  if (AAvecProfesseurDuService) AProfesseurs.Add(LProfesseur);
  if (!LCoEnseignement) return;
  TypeEnsembleCardinal LSous;
  EnsembleServicesApparentes(AService, LSous);
  for (uint32_t x : LSous) {
    const uint32_t p = Article(x).NumeroProfesseur;
    if (!AAvecProfesseurDuService && p == LProfesseur) continue;
    AProfesseurs.Add(p);
  }
}

void TXiService::EnsembleProfesseursDuService(uint32_t AService, TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  AProfesseurs.Add(s->NumeroProfesseur);
  TypeEnsembleCardinal LCo;
  uint32_t LPorteur = AService;
  if (s->GenreService == GS_SousMatiere) {
    LPorteur = GetNumeroServiceRacine(AService);
    const TypeService* r = TrouverArticle(LPorteur);
    if (!r) return;
    AProfesseurs.Add(r->NumeroProfesseur);
  }
  const TypeService* p = TrouverArticle(LPorteur);
  if (!p || !p->EstEnCoEnseignement) return;
  EnsembleProfesseursCoEnseignants(LPorteur, true, LCo);
  AProfesseurs.Add(LCo);
}

namespace {

std::vector<uint32_t> Tries(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  return ANumeros;
}

}  // namespace

std::vector<uint32_t> TXiService::ListerServicesDeMatiere(TypeGenreService AGenre, uint32_t AMatiere) {
  TypeService c;
  c.GenreService = AGenre;
  c.NumeroMatiere = AMatiere;
  return Tries(IndexCle()->ChercherNumeros(&c, 2));
}

std::vector<uint32_t> TXiService::ListerServicesDuProfesseur(uint32_t AProfesseur) {
  TypeService c;
  c.NumeroProfesseur = AProfesseur;
  return Tries(IndexProfesseur()->ChercherNumeros(&c, 1));
}

std::vector<uint32_t> TXiService::ListerServicesDeClasse(uint32_t AClasse) {
  TypeService c;
  c.NumeroClasse = AClasse;
  c.NumeroGroupe = 0;
  return Tries(IndexClasseGroupe()->ChercherNumeros(&c, 2));
}

std::vector<uint32_t> TXiService::ListerServicesDeGroupe(uint32_t AGroupe) {
  TypeService c;
  c.NumeroGroupe = AGroupe;
  return Tries(IndexGroupeClasse()->ChercherNumeros(&c, 1));
}

std::vector<uint32_t> TXiService::ListerServicesDeClasseEtGroupe(uint32_t AClasse, uint32_t AGroupe) {
  TypeService c;
  c.NumeroGroupe = AGroupe;
  c.NumeroClasse = AClasse;
  return Tries(IndexGroupeClasse()->ChercherNumeros(&c, 2));
}

bool TXiService::EstEnCoEnseignement(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s) return false;
  if (s->GenreService == GS_Matiere) return s->EstEnCoEnseignement;
  const TypeService* p = TrouverArticle(ServiceDIdent(s->IdentServicePere));
  return p && p->EstEnCoEnseignement;
}

}  // namespace tessaron
