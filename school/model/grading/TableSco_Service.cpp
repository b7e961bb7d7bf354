// The grading services.
#include "school/model/grading/TableSco_Service.h"

#include <algorithm>

#include "database/XiObj.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"

namespace tessaron {

// Stores the services and answers who teaches what to which class or group, alone or in
// co-teaching. Services form a tree through IdentServicePere: subject services, their
// sub-services, and the parts of a group's service for one class, which carry both a class and a
// group. Links are stored as Ident values and turned into table numbers by ServiceDIdent, with 0
// for none. Most queries fill a blank record as key and search an index on its leading fields; the
// sets for teachers, classes and groups are then built from those lists and from walks up and down
// the tree. The related tables and the configuration may be null.
TXiService::TXiService(const TParametresConfiguration* AConfiguration, TXiClientServeur_* AClasses,
                       TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieres,
                       TXiClientServeur_* AProfesseurs, TXiClientServeur_* ASousMatieres,
                       TXiClientServeur_* ASurMatieres)
    : FConfiguration(AConfiguration),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FSousMatieres(ASousMatieres),
      FSurMatieres(ASurMatieres) {
  FIndex[0] = CreerIndex(
      false, {u"IdentServiceRattachement", u"!GenreService", u"IdentServicePere", u"Ident"});
  // Unique: one service at most for a given kind, subject, class, group and teacher.
  // ChercherService fills these five fields to find it.
  FIndex[1] = CreerIndex(true, {u"GenreService", u"NumeroMatiere", u"NumeroClasse", u"NumeroGroupe",
                                u"NumeroProfesseur"});
  FIndex[2] = CreerIndex(false, {u"NumeroProfesseur"});
  FIndex[3] = CreerIndex(false, {u"NumeroGroupe", u"NumeroClasse"});
  FIndex[4] = CreerIndex(false, {u"NumeroClasse", u"NumeroGroupe"});
  // The children of a service are read here: with the father alone for every kind, or with the
  // father and GenreService for one kind.
  FIndex[5] = CreerIndex(false, {u"IdentServicePere", u"GenreService"});
  // ModeIndexRegroupement decides for each record whether it enters this index.
  FIndex[6] = CreerIndexDeclare({u"OrdreRegroupement", u"OrdreDansRegroupement"},
                                &TXiService::ModeIndexRegroupement);
  FIndex[7] = CreerIndex(false, {u"NumeroSurMatiere"});
}

void TXiService::DeclarerReferencements() {
  TXiSco<TypeService>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, true);
  if (FGroupes) DeclarerReference({u"NumeroGroupe"}, FGroupes, true);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  // Both links point back into this same table and hold an Ident, not a table number.
  DeclarerReferenceParIdent({u"IdentServicePere", u"IdentServiceRattachement"}, this, true);
  if (FSurMatieres) DeclarerReference({u"NumeroSurMatiere"}, FSurMatieres, true);
  // NumeroMatiere is a number in the subjects' table or in the sub-subjects' table depending on
  // GenreService, so the reference can be declared only when both tables are given.
  if (FMatieres && FSousMatieres)
    DeclarerReferenceParGenre(InfoType<TypeGenreService>(), false, false, u"GenreService",
                              {u"NumeroMatiere"});
}

void TXiService::ValeursParDefaut(TypeService& AEnregistrement) {
  // The whole record is reset, so nothing the caller had put in it survives. Without a
  // configuration, the display options below keep the initial values of TypeService.
  AEnregistrement = TypeService();
  AEnregistrement.GenreService = GS_Matiere;
  if (FConfiguration) {
    const TParametresConfiguration& c = *FConfiguration;
    AEnregistrement.AfficherSousMatiere = c.GetParametresServiceParDefaut(gsdAvecSousServices);
    AEnregistrement.AfficherMoyenneSousMatiere =
        c.GetParametresServiceParDefaut(gsdAvecMoyennesSousServices);
    AEnregistrement.AvecMoyenneMatiere = c.GetParametresServiceParDefaut(gsdAvecMoyenneMatiere);
    AEnregistrement.AppreciationParSousService =
        c.GetParametresServiceParDefaut(gsdAppreciationParSousService);
    AEnregistrement.AfficherToutProfSurLigneResponsable =
        c.GetParametresServiceParDefaut(gsdToutProfSurLigneResponsable);
    AEnregistrement.AfficherProfSousMatiere = c.GetParametresServiceParDefaut(gsdProfSousMatiere);
    AEnregistrement.AfficherMatiereSousService =
        c.GetParametresServiceParDefaut(gsdMatiereSousService);
    AEnregistrement.AfficherMatiereProfSurMemeLigne =
        c.GetParametresServiceParDefaut(gsdMatiereProfSurMemeLigne);
  }
  AEnregistrement.AfficherProfResponsable = true;
  AEnregistrement.Visible = true;
  AEnregistrement.VisibleDansReleve = true;
  // The largest 32-bit value, so no other order can be higher.
  AEnregistrement.OrdreDansReleve = 0xFFFFFFFFu;
}

TypeModeIndexation TXiService::ModeIndexRegroupement(const TypeService& AService) const {
  // Both orders must be set: a service with OrdreRegroupement 2 and OrdreDansRegroupement 0 stays
  // out of the index.
  return AService.OrdreRegroupement != 0 && AService.OrdreDansRegroupement != 0 ? modeNonUnique
                                                                                : modeNonIndexe;
}

bool TXiService::EstServiceMatiere(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->GenreService == GS_Matiere;
}

bool TXiService::EstServiceDeGroupeDansClasse(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->NumeroClasse != 0 && s->NumeroGroupe != 0;
}

// Turns a stored Ident link into a table number; an empty link gives 0 without a search.
uint32_t TXiService::ServiceDIdent(uint32_t AIdent) {
  return AIdent != 0 ? GetNumeroParIdent(AIdent) : 0;
}

// Finds the group's own service from its part for one class: same kind, subject, group and
// teacher, but class 0. A part with class 3 and group 7 leads to the service with class 0 and
// group 7. A service lacking a class or a group gives 0.
uint32_t TXiService::GetNumeroServiceEnGroupe(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s || s->NumeroClasse == 0 || s->NumeroGroupe == 0) return 0;
  // The key is a copy, so clearing the class does not touch the stored record.
  TypeService LCle = *s;
  LCle.NumeroClasse = 0;
  return IndexCle()->Chercher(&LCle, 5);
}

// Climbs two levels at most. If service 10 is its own father, 11 has father 10 and 12 has father
// 11, all three give 10: the first two stop at the father, the third takes the father's father. A
// service without a father gives 0.
uint32_t TXiService::GetNumeroServiceRacine(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s) return 0;
  const uint32_t LPere = ServiceDIdent(s->IdentServicePere);
  const TypeService* p = TrouverArticle(LPere);
  if (!p) return 0;
  // A top service is its own father, which is what ends the climb here.
  if (p->IdentServicePere == p->Ident) return LPere;
  return ServiceDIdent(p->IdentServicePere);
}

// Children of the same kind as the service only; EnsembleServicesFils takes them whatever their
// kind.
std::vector<uint32_t> TXiService::ListerServicesFils(uint32_t AService) {
  std::vector<uint32_t> r;
  const TypeService* s = TrouverArticle(AService);
  if (!s) return r;
  TypeService LCle;
  LCle.IdentServicePere = s->Ident;
  LCle.GenreService = s->GenreService;
  // A service that is its own father is found under its own Ident and must be left out of its
  // children.
  for (uint32_t n : IndexPere()->ChercherNumeros(&LCle, 2))
    if (n != AService) r.push_back(n);
  return r;
}

// Gathers the sub-services that belong to a service. A service of a whole class or of a whole
// group has them as direct children. A part of a group for one class reaches them through the
// group's service: the group's sub-services are found first, then their children of that class. If
// the group's sub-service 11 has children 21 for class 3 and 22 for class 4, the part for class 3
// gets 21.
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
  // The service found has class 0, so this call takes the direct branch above and the recursion
  // goes one level deep only.
  if (const uint32_t g = GetNumeroServiceEnGroupe(AService))
    EnsembleServicesApparentes(g, LDuGroupe);
  // The group's sub-services themselves are not added, only their children for the class asked
  // for.
  for (uint32_t x : LDuGroupe)
    for (uint32_t f : ListerServicesFils(x))
      if (Article(f).NumeroClasse == LClasse) AServices.Add(f);
}

void TXiService::EnsembleProfesseursCoEnseignants(uint32_t AService, bool AAvecProfesseurDuService,
                                                  TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  // A sub-service answers with its own teacher, whatever AAvecProfesseurDuService says.
  if (s->GenreService == GS_SousMatiere) {
    AProfesseurs.Add(s->NumeroProfesseur);
    return;
  }
  const uint32_t LProfesseur = s->NumeroProfesseur;
  const bool LCoEnseignement = s->EstEnCoEnseignement;
  if (AAvecProfesseurDuService) AProfesseurs.Add(LProfesseur);
  // Without co-teaching the set ends here, with the service's teacher or empty according to the
  // flag.
  if (!LCoEnseignement) return;
  TypeEnsembleCardinal LSous;
  EnsembleServicesApparentes(AService, LSous);
  for (uint32_t x : LSous) {
    const uint32_t p = Article(x).NumeroProfesseur;
    // The service's teacher may also hold one of its sub-services; without this test that
    // sub-service would bring the teacher back into a set meant to exclude them.
    if (!AAvecProfesseurDuService && p == LProfesseur) continue;
    AProfesseurs.Add(p);
  }
}

// Gathers the teachers around a service, starting from a subject service or from one of its
// sub-services. A sub-service gives its own teacher, then the teacher of its root, then the
// teachers of the root's sub-services if the root is in co-teaching.
void TXiService::EnsembleProfesseursDuService(uint32_t AService,
                                              TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  AProfesseurs.Add(s->NumeroProfesseur);
  TypeEnsembleCardinal LCo;
  // The service whose co-teaching flag counts: the service itself, or its root when it is a
  // sub-service.
  uint32_t LPorteur = AService;
  if (s->GenreService == GS_SousMatiere) {
    LPorteur = GetNumeroServiceRacine(AService);
    const TypeService* r = TrouverArticle(LPorteur);
    // Without a root the set keeps the sub-service's own teacher.
    if (!r) return;
    AProfesseurs.Add(r->NumeroProfesseur);
  }
  const TypeService* p = TrouverArticle(LPorteur);
  if (!p || !p->EstEnCoEnseignement) return;
  EnsembleProfesseursCoEnseignants(LPorteur, true, LCo);
  AProfesseurs.Add(LCo);
}

namespace {

// Replaces the order of the index by ascending service numbers; the argument is a copy, so the
// caller's list is left alone.
std::vector<uint32_t> Tries(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  return ANumeros;
}

}  // namespace

std::vector<uint32_t> TXiService::ListerServicesParMatiere(uint32_t AMatiere,
                                                           TypeGenreService AGenre) {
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

std::vector<uint32_t> TXiService::ListerServicesDeClasse(uint32_t AClasse,
                                                         bool AAvecServicesParties) {
  TypeService c;
  c.NumeroClasse = AClasse;
  c.NumeroGroupe = 0;
  // One leading field takes the class with any group; two also require group 0, so only the
  // services of the whole class. Services with class 3 and group 0, and with class 3 and group 7,
  // are both listed in the first case, and only the former in the second.
  return Tries(IndexClasseGroupe()->ChercherNumeros(&c, AAvecServicesParties ? 1 : 2));
}

std::vector<uint32_t> TXiService::ListerServicesDeGroupe(uint32_t AGroupe,
                                                         bool AAvecServicesParties) {
  TypeService c;
  c.NumeroGroupe = AGroupe;
  c.NumeroClasse = 0;
  // The same choice seen from the group: with two fields, class 0 is required and the parts for
  // one class are left out.
  return Tries(IndexGroupeClasse()->ChercherNumeros(&c, AAvecServicesParties ? 1 : 2));
}

std::vector<uint32_t> TXiService::ListerServicesDeClasseEtGroupe(uint32_t AClasse,
                                                                 uint32_t AGroupe) {
  TypeService c;
  c.NumeroGroupe = AGroupe;
  c.NumeroClasse = AClasse;
  return Tries(IndexGroupeClasse()->ChercherNumeros(&c, 2));
}

bool TXiService::EstEnCoEnseignement(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s) return false;
  if (s->GenreService == GS_Matiere) return s->EstEnCoEnseignement;
  // The flag of a sub-service is not read; its direct father's is, even if that father is not the
  // root.
  const TypeService* p = TrouverArticle(ServiceDIdent(s->IdentServicePere));
  return p && p->EstEnCoEnseignement;
}

uint32_t TXiService::ChercherService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                                     uint32_t AGroupe, uint32_t AProfesseur) {
  TypeService c;
  c.GenreService = AGenre;
  c.NumeroMatiere = AMatiere;
  c.NumeroClasse = AClasse;
  c.NumeroGroupe = AGroupe;
  c.NumeroProfesseur = AProfesseur;
  return IndexCle()->Chercher(&c, 5);
}

bool TXiService::ChercherSousService(uint32_t, uint32_t ASousMatiere, uint32_t AClasse,
                                     uint32_t AGroupe, uint32_t AProfesseur, uint32_t& AService) {
  // AService is overwritten in every case and holds 0 when the search fails.
  AService = ChercherService(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
  return AService != 0;
}

// Keeps the subject, group and teacher of the service and changes only the class. The search is
// for a subject service, so AService should be one too: in a sub-service, NumeroMatiere numbers a
// sub-subject.
uint32_t TXiService::ChercherServicePartiePourClasse(uint32_t AService, uint32_t AClasse) {
  const TypeService* s = TrouverArticle(AService);
  return s ? ChercherService(GS_Matiere, s->NumeroMatiere, AClasse, s->NumeroGroupe,
                             s->NumeroProfesseur)
           : 0;
}

std::vector<uint32_t> TXiService::ListerServicesDeGenre(TypeGenreService AGenre) {
  TypeService c;
  c.GenreService = AGenre;
  // Unlike the lists sorted by Tries, this one keeps the order of the index.
  return IndexCle()->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiService::ListerServicesDuProfesseurDansMatiere(uint32_t AProfesseur,
                                                                        uint32_t AMatiere) {
  std::vector<uint32_t> r;
  TypeService c;
  c.NumeroProfesseur = AProfesseur;
  for (uint32_t n : IndexProfesseur()->ChercherNumeros(&c, 1))
    if (Article(n).NumeroMatiere == AMatiere) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiService::ListerServicesDeSurMatiere(uint32_t ASurMatiere) {
  TypeService c;
  c.NumeroSurMatiere = ASurMatiere;
  return IndexSurMatiere()->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiService::ListerServicesMatiereDeClasse(uint32_t AClasse,
                                                                bool AAvecServicesParties) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerServicesDeClasse(AClasse, AAvecServicesParties))
    if (Article(n).GenreService == GS_Matiere) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiService::ListerServicesRattaches(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  if (!s) return {};
  TypeService c;
  c.IdentServiceRattachement = s->Ident;
  c.GenreService = GS_Matiere;
  return IndexRattachement()->ChercherNumeros(&c, 2);
}

uint32_t TXiService::GetNumeroClasse(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s ? s->NumeroClasse : 0;
}

uint32_t TXiService::GetNumeroGroupe(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s ? s->NumeroGroupe : 0;
}

uint32_t TXiService::GetNumeroMatiere(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s ? s->NumeroMatiere : 0;
}

uint32_t TXiService::GetNumeroProfesseur(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s ? s->NumeroProfesseur : 0;
}

uint32_t TXiService::GetNumeroRessource(uint32_t AService, TypeGenreRessource AGenre) const {
  if (AGenre == TypeGenreRessource::Groupe) return GetNumeroGroupe(AService);
  if (AGenre == TypeGenreRessource::Classe) return GetNumeroClasse(AService);
  return 0;
}

// The group wins over the class: class 3 with group 7 gives Groupe and 7. Both outputs are written
// even on failure, as Classe and 0 for a service that does not exist.
bool TXiService::GetRessourceDuService(uint32_t AService, TypeGenreRessource& AGenre,
                                       uint32_t& ARessource) const {
  const TypeService* s = TrouverArticle(AService);
  AGenre = s && s->NumeroGroupe != 0 ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe;
  ARessource = !s ? 0 : s->NumeroGroupe != 0 ? s->NumeroGroupe : s->NumeroClasse;
  return ARessource != 0;
}

// Gives a number in the subjects' table whatever the kind: a sub-service's NumeroMatiere is a
// sub-subject, whose mother subject is looked up.
uint32_t TXiService::GetNumeroMatiereDuServiceEnreg(const TypeService& AService) const {
  if (AService.GenreService == GS_Matiere) return AService.NumeroMatiere;
  // The cast gives null for a null table or one of another type, and the answer is then 0.
  const auto* t = dynamic_cast<const TXiSousMatiere*>(FSousMatieres);
  return t ? t->GetNumeroMatiereMere(AService.NumeroMatiere) : 0;
}

uint32_t TXiService::GetNumeroMatiereDuService(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s ? GetNumeroMatiereDuServiceEnreg(*s) : 0;
}

uint32_t TXiService::GetNumeroMetaMatiere(uint32_t AService) const {
  const auto* t = dynamic_cast<const TXiMatiere*>(FMatieres);
  return t ? t->GetNumeroMetaMatiere(GetNumeroMatiereDuService(AService)) : 0;
}

bool TXiService::EstServiceDeLangueVivante(uint32_t AService) const {
  const auto* t = dynamic_cast<const TXiMatiere*>(FMatieres);
  // The existence test comes first, so a missing service answers false without the subject table
  // being asked.
  return t && ArticleExiste(AService) && t->EstLVE(GetNumeroMatiereDuService(AService));
}

// A missing service answers false here and in EstSansGroupe, so false alone does not prove that
// the service has a class.
bool TXiService::EstSansClasse(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->NumeroClasse == 0;
}

bool TXiService::EstSansGroupe(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->NumeroGroupe == 0;
}

bool TXiService::EstSousServiceDeCoEnseignement(uint32_t AService) const {
  const TypeService* s = TrouverArticle(AService);
  return s && s->GenreService == GS_SousMatiere && s->EstIssuDeCoEnseignement;
}

bool TXiService::EstCoEnseignementDuProfesseur(uint32_t AService, uint32_t AProfesseur) {
  const TypeService* s = TrouverArticle(AService);
  return s && s->NumeroProfesseur == AProfesseur && EstEnCoEnseignement(AService);
}

// True for a subject service that has its own average turned off and no sub-service that could
// supply one.
bool TXiService::EstParametrageMoyenneIncoherent(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  return s && s->GenreService == GS_Matiere && !s->AvecMoyenneMatiere &&
         NombreSousServices(AService) == 0;
}

int32_t TXiService::NombreSousServices(uint32_t AService) {
  TypeEnsembleCardinal LSous;
  EnsembleServicesApparentes(AService, LSous);
  return LSous.Count();
}

// A top service that is its own father gets its own number back; AUnServicePere is the test that
// discounts this.
uint32_t TXiService::GetNumeroServicePere(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  return s ? ServiceDIdent(s->IdentServicePere) : 0;
}

bool TXiService::AUnServicePere(uint32_t AService) {
  const uint32_t p = GetNumeroServicePere(AService);
  return p != 0 && p != AService;
}

void TXiService::EnsembleServicesPeres(uint32_t AService, TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  uint32_t s = AService;
  // The number of records bounds the climb, so fathers that form a loop, such as 5 under 6 and 6
  // under 5, still end it.
  for (int32_t LPas = 0; LPas < NbArticles(); ++LPas) {
    const uint32_t p = GetNumeroServicePere(s);
    if (p == 0 || p == s) return;
    AServices.Add(p);
    s = p;
  }
}

void TXiService::EnsembleServicesFils(uint32_t AService, TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  TypeService c;
  c.IdentServicePere = s->Ident;
  for (uint32_t n : IndexPere()->ChercherNumeros(&c, 1))
    if (n != AService) AServices.Add(n);
}

// Sub-services come first, then the children of the service's own kind, such as the class parts of
// a group's service.
std::vector<uint32_t> TXiService::ListerSousServicesEtFils(uint32_t AService) {
  TypeEnsembleCardinal LSous;
  EnsembleServicesApparentes(AService, LSous);
  std::vector<uint32_t> r;
  for (uint32_t n : LSous) r.push_back(n);
  for (uint32_t f : ListerServicesFils(AService))
    if (!LSous.Contains(f)) r.push_back(f);
  return r;
}

// The root itself is not in the list.
std::vector<uint32_t> TXiService::ListerSousServicesEtFilsDeLaRacine(uint32_t AService) {
  return ListerSousServicesEtFils(GetNumeroServiceRacine(AService));
}

void TXiService::EnsembleSousServicesEtFilsDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                                        TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  for (uint32_t n : ListerSousServicesEtFils(AService))
    if (Article(n).NumeroProfesseur == AProfesseur) AServices.Add(n);
}

void TXiService::EnsembleServicesDeLaRacineDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                                        TypeEnsembleCardinal& AServices) {
  EnsembleSousServicesEtFilsDuProfesseur(GetNumeroServiceRacine(AService), AProfesseur, AServices);
}

void TXiService::EnsembleSousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                                  TypeEnsembleCardinal& AServices) {
  TypeEnsembleCardinal LSous;
  // The same-kind children that EnsembleSousServicesEtFilsDuProfesseur would add are not
  // considered here.
  EnsembleServicesApparentes(AService, LSous);
  AServices.Clear();
  for (uint32_t n : LSous)
    if (Article(n).NumeroProfesseur == AProfesseur) AServices.Add(n);
}

void TXiService::TousLesSousServicesDeGroupeDansClasse(TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  for (uint32_t n : ListerServicesDeGenre(GS_SousMatiere)) {
    const TypeService& s = Article(n);
    if (s.NumeroClasse != 0 && s.NumeroGroupe != 0) AServices.Add(n);
  }
}

// Keeps only the services with no ancestor in the set. With 12 under 11 and 11 under 10, the set
// of 10 and 12 is reduced to 10, although 11 is absent, because the whole line of fathers is
// checked. The two parameters must be different sets, since the result is cleared before the input
// is read.
void TXiService::ReduireEnsembleServices(const TypeEnsembleCardinal& AServices,
                                         TypeEnsembleCardinal& AReduits) {
  AReduits.Clear();
  TypeEnsembleCardinal LPeres;
  for (uint32_t n : AServices) {
    EnsembleServicesPeres(n, LPeres);
    bool LAncetre = false;
    for (uint32_t p : LPeres) LAncetre = LAncetre || AServices.Contains(p);
    if (!LAncetre) AReduits.Add(n);
  }
}

uint32_t TXiService::GetNumeroServiceRattachement(uint32_t AService) {
  const TypeService* s = TrouverArticle(AService);
  return s ? ServiceDIdent(s->IdentServiceRattachement) : 0;
}

void TXiService::EnsembleServicesRattachement(uint32_t AService, TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  const TypeService* s = TrouverArticle(AService);
  if (!s) return;
  // A service without a class is answered through its children, usually several class parts; its
  // own link is not read. A set is returned because the parts may be attached to different
  // services.
  if (s->NumeroClasse == 0) {
    for (uint32_t f : ListerServicesFils(AService))
      if (const uint32_t r = GetNumeroServiceRattachement(f)) AServices.Add(r);
  } else if (const uint32_t r = GetNumeroServiceRattachement(AService)) {
    AServices.Add(r);
  }
}

bool TXiService::AUnServiceRattachement(uint32_t AService) {
  TypeEnsembleCardinal LServices;
  EnsembleServicesRattachement(AService, LServices);
  return LServices.Count() != 0;
}

// Gathers the teacher's services and, around those in co-teaching, the father, children and
// sub-services, including those of other teachers. Callers that want this teacher alone must
// filter the result.
void TXiService::EnsembleServicesDuProfesseurEtCoEnseignement(uint32_t AProfesseur,
                                                              TypeEnsembleCardinal& AServices) {
  AServices.Clear();
  TypeEnsembleCardinal LSous;
  for (uint32_t x : ListerServicesDuProfesseur(AProfesseur)) {
    AServices.Add(x);
    const TypeService& s = Article(x);
    // t is the service whose co-teaching flag decides. For a sub-service with class 3 and group 7,
    // the climb gives the group's service, from which the part for class 3 is looked up; for the
    // other sub-services it is the direct father.
    uint32_t t = x;
    if (s.GenreService == GS_SousMatiere)
      t = s.NumeroClasse != 0 && s.NumeroGroupe != 0
              ? ChercherServicePartiePourClasse(GetNumeroServiceRacine(x), s.NumeroClasse)
              : GetNumeroServicePere(x);
    const TypeService* p = TrouverArticle(t);
    // If t is not found or is not in co-teaching, x alone has been added.
    if (!p || !p->EstEnCoEnseignement) continue;
    AServices.Add(t);
    for (uint32_t f : ListerServicesFils(t)) AServices.Add(f);
    // LSous is cleared by each call, so one set can serve the whole loop.
    EnsembleServicesApparentes(t, LSous);
    AServices.Add(LSous);
  }
}

void TXiService::EnsembleServicesMatiereDuProfesseur(uint32_t AProfesseur,
                                                     TypeEnsembleCardinal& AServices) {
  TypeEnsembleCardinal LTous;
  EnsembleServicesDuProfesseurEtCoEnseignement(AProfesseur, LTous);
  AServices.Clear();
  // A sub-service is replaced by its root, so two sub-services of one subject service leave a
  // single entry.
  for (uint32_t n : LTous) AServices.Add(EstServiceMatiere(n) ? n : GetNumeroServiceRacine(n));
}

// The classes also come from colleagues' services in co-teaching, since the source set holds them.
// Services with class 3 and group 0, and with class 4 and group 7, give classes 3 and 4, or only 3
// when whole classes are asked for.
void TXiService::EnsembleClassesDuProfesseur(uint32_t AProfesseur, bool ASeulementClassesEntieres,
                                             TypeEnsembleCardinal& AClasses) {
  TypeEnsembleCardinal LTous;
  EnsembleServicesDuProfesseurEtCoEnseignement(AProfesseur, LTous);
  AClasses.Clear();
  for (uint32_t n : LTous) {
    const TypeService& s = Article(n);
    if (s.NumeroClasse != 0 && (!ASeulementClassesEntieres || s.NumeroGroupe == 0))
      AClasses.Add(s.NumeroClasse);
  }
}

void TXiService::EnsembleGroupesDuProfesseur(uint32_t AProfesseur, TypeEnsembleCardinal& AGroupes) {
  TypeEnsembleCardinal LTous;
  EnsembleServicesDuProfesseurEtCoEnseignement(AProfesseur, LTous);
  AGroupes.Clear();
  // Services of a whole class have group 0 and add nothing.
  for (uint32_t n : LTous)
    if (const uint32_t g = Article(n).NumeroGroupe) AGroupes.Add(g);
}

}  // namespace tessaron
