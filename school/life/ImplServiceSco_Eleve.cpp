// The pupils' service of a base (IServiceEleve), called remotely by the
// desktop clients and in process by the classes, memberships, imports and
// the year change. A pupil is created from its trimmed names and birth date
// with a school-data and a workspace login (no single-sign-on login) and its
// exam record on the third level of the common base, and takes in the
// history of a namesake historic pupil; a change of names or birth date does
// the same. A whole-record change never touches the logins, the photo or the
// import logins the client sends (the stored ones stay), and refuses contact
// details another owner holds. The private identifier is unique by
// ImposerIdPrv. A login text another login of its kind holds is refused;
// a photo is a file named from the pupil's Ident. The entry and exit dates
// are written with their treatments in one level, alone or in a whole
// record. What is not carried out yet raises EOperationNonApplicable, and
// an owner the base does not serve "Service non recensé". Texts raised
// carry numbers, never names. Rights are checked at dispatch; an operation with a hook runs in a
// level of its own, so a failure after the logins were made leaves nothing. Main thread only.
#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "database/NetResultat.h"
#include "database/NombreAleatoire.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparateursValeurs.h"
#include "foundation/objets/JournauxEvenements.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/interfaces/grading/ServiceSco_NoteDEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveJeuCoefficient.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationMetaMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/life/ChangementAnneeEleve.h"
#include "school/life/EleveDansClasse.h"
#include "school/life/PhotosEleve.h"
#include "school/life/SuppressionEleve.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_AbsenceInternat.h"
#include "school/model/life/TableSco_AbsenceRepas.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_MotifDeSortie.h"
#include "school/model/life/TableSco_Provenance.h"
#include "school/model/life/TableSco_RaisonNonCotisationMutuelle.h"
#include "school/model/life/TableSco_RegimeEleve.h"
#include "school/model/life/TableSco_RegimeSortie.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_StatutEleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_eleve {

TS_RESOURCESTRING(RS_ModificationIllicite, u"Modification illicite");
TS_RESOURCESTRING(RS_ReintegrationEchouee, u"Anciens élèves non réintégrés");
TS_RESOURCESTRING(RS_JourInvalide, u"Jour de la semaine invalide : %s");
TS_RESOURCESTRING(RS_GenreAuthentifiantInvalide, u"Genre d'authentifiant invalide pour un élève");
TS_RESOURCESTRING(RS_EleveNonTransfere, u"Eleve non transferé vers un autre établissement");
TS_RESOURCESTRING(RS_MetaMatieresNonCreees, u"Relations aux matières de l'examen non créées");
TS_RESOURCESTRING(RS_NiveauASSRInvalide, u"Niveau d'ASSR invalide");

// No private identifier.
constexpr uint32_t KSansIdPrv = 0xFFFFFFFFu;
// An identifier below is assigned; a reserved one is stored plus this.
constexpr uint32_t KIdPrvReserve = 100000;

constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& Etablissements = TableSco<&TBaseXiSco::XiEtablissement>;
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;
constexpr auto& DossiersMedicaux = TableSco<&TBaseXiSco::XiDossierMedical>;
constexpr auto& ElevesGEP = TableSco<&TBaseXiSco::XiEleveGEP>;
constexpr auto& CoordonneesEleve = TableSco<&TBaseXiSco::XiCoordonnees>;
constexpr auto& ElevesHistoriques = TableSco<&TBaseXiSco::XiEleveHistorique>;
constexpr auto& Civilites = TableSco<&TBaseXiSco::XiCivilite>;
constexpr auto& ClassesEleve = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& RegimesEleve = TableSco<&TBaseXiSco::XiRegimeEleve>;
constexpr auto& BoursesEleve = TableSco<&TBaseXiSco::XiBourse>;
constexpr auto& VillesEleve = TableSco<&TBaseXiSco::XiVille>;
constexpr auto& MEFEleve = TableSco<&TBaseXiSco::XiMEF>;
constexpr auto& PaysEleve = TableSco<&TBaseXiSco::XiPays>;
constexpr auto& AuthentifiantsEleve = TableSco<&TBaseXiSco::XiAuthentifiant>;

template <class T>
T& ParametreEleve(TAppelDeclare& a, const char16_t* ANom) {
  return *static_cast<T*>(a.Parametre(ANom));
}
TypeEleve& EleveDeLAppel(TAppelDeclare& a) {
  return *static_cast<TypeEleve*>(a.Enregistrement);
}
// The stored record of the call's pupil.
TypeEleve EleveLu(const TAppelDeclare& a) {
  return a.Base->XiEleve()->Article(a.Numero);
}

// Every leading and trailing character up to the space removed.
UString SansBlancs(UStringView ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] <= 32) ++d;
  while (f > d && ATexte[f - 1] <= 32) --f;
  return UString(ATexte.substr(d, f - d));
}

// --- Logins.

// A fresh login of kind AGenre made for the pupil and stored in its record
// (single sign-on: none, the field cleared). The former one is not deleted
// here, so the new text is made unique against it too (no owner excluded).
void DonnerAuthentifiantInitial(TBaseXiSco* B, TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  if (AGenre == GAut_CAS) {
    AEleve.NumeroAuthentifiantCAS = 0;
    return;
  }
  TypeAuthentifiant a;
  B->XiAuthentifiant()->InitialiserArticle(&a);
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = GConnex_Eleves;
  TRequetesAuthentifiant* q = B->RequetesAuthentifiantEleve();
  q->GenererLoginSelonMode(AEleve.Nom, AEleve.Prenom, 0, AGenre, a.Login);
  q->GenererMotDePasse(AGenre, a.MotDePasse);
  a.MD5MotDePasse = TGUID{};
  uint32_t LCree = 0;
  ServiceRequis<IServiceAuthentifiant>(B)->Creer(a, LCree);
  if (AGenre == GAut_Nebrix)
    AEleve.NumeroAuthentifiant = LCree;
  else if (AGenre == GAut_ENT)
    AEleve.NumeroAuthentifiantENT = LCree;
}

bool DesigneUnAuthentifiant(TBaseXiSco* B, uint32_t ANumero) {
  return ANumero != 0 && B->XiAuthentifiant()->ArticleExiste(ANumero);
}

void DonnerAuthentifiantsParDefaut(TBaseXiSco* B, TypeEleve& AEleve) {
  if (!DesigneUnAuthentifiant(B, AEleve.NumeroAuthentifiant))
    DonnerAuthentifiantInitial(B, AEleve, GAut_Nebrix);
  if (!DesigneUnAuthentifiant(B, AEleve.NumeroAuthentifiantENT))
    DonnerAuthentifiantInitial(B, AEleve, GAut_ENT);
}

// --- The restore from history.

bool MemeHistorique(const TypeHistorique& a, const TypeHistorique& b) {
  return a.Annee == b.Annee && a.NumeroNiveau == b.NumeroNiveau &&
         a.GenreClasseHistorique == b.GenreClasseHistorique && a.NumeroClasse == b.NumeroClasse &&
         a.GenreProfesseurHistorique == b.GenreProfesseurHistorique &&
         a.NumeroProfesseur == b.NumeroProfesseur && a.NumeroMatiere == b.NumeroMatiere &&
         a.NumeroMetaMatiere == b.NumeroMetaMatiere;
}

// The history kept under the namesake historic pupil moves to the pupil
// through the history service; an entry the pupil already has for the same
// year, level, class, teacher, subject and meta-subject is deleted instead,
// a father's children first following the pupil's own father so that its
// deletion takes none of them. Then the historic pupil goes.
void RestaurerDepuisHistorique(TBaseXiSco* B, uint32_t AEleve, UStringView ANom, TDateTime ADate,
                               UStringView APrenom) {
  const uint32_t LHistorique =
      B->XiEleveHistorique()->ChercherEleveHistorique(ANom, APrenom, ADate);
  if (LHistorique == 0) return;
  TXiHistorique* t = B->XiHistorique();
  std::vector<uint32_t> LAnciens = t->HistoriquesDEleve(EH_EleveHistorique, LHistorique, -1, true);
  const std::vector<uint32_t> LPropres = t->HistoriquesDEleve(EH_Eleve, AEleve, -1, true);
  // Children before fathers.
  std::stable_partition(LAnciens.begin(), LAnciens.end(),
                        [t](uint32_t n) { return !t->Article(n).EstPere; });
  IPtr<IServiceHistorique> s = ServiceRequis<IServiceHistorique>(B);
  for (uint32_t n : LAnciens) {
    if (!t->ArticleExiste(n)) continue;
    const TypeHistorique h = t->Article(n);
    const auto p = std::find_if(LPropres.begin(), LPropres.end(), [&](uint32_t x) {
      return t->ArticleExiste(x) && MemeHistorique(t->Article(x), h);
    });
    if (p == LPropres.end()) {
      s->ModifierNumeroEleve(n, EH_Eleve, AEleve);
      continue;
    }
    if (h.EstPere && t->Article(*p).EstPere)
      for (uint32_t c : t->FilsDeHistorique(n)) s->ModifierIdentPere(c, t->Article(*p).Ident);
    s->Supprimer(n);
  }
  ServiceRequis<IServiceEleveHistorique>(B)->Supprimer(LHistorique);
}

// --- The exam record.

uint32_t NumeroPalier3(TBaseXiSco* B) {
  TXiPalier* t = B->XiPalier();
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).Code == u"P3") return n;
  return 0;
}

// The pupil's exam record, made when missing (0: none could be).
uint32_t CreerInfosBrevetSiAbsentes(TBaseXiSco* B, uint32_t AEleve) {
  const std::vector<uint32_t> LExistantes = B->XiInfosBrevetEleve()->ListerInfosDeLEleve(AEleve);
  if (!LExistantes.empty()) return LExistantes.front();
  // Without the third level the record could not be stored (its level is
  // required there): none until the base has one.
  const uint32_t LPalier3 = NumeroPalier3(B);
  if (LPalier3 == 0) return 0;
  uint32_t LCree = 0;
  ServiceRequis<IServiceInfosBrevetEleve>(B)->Creer(AEleve, LPalier3, 0, LCree);
  return LCree;
}

// --- Creation.

void AvantCreer(TAppelDeclare& a) {
  TypeEleve& e = EleveDeLAppel(a);
  e.Nom = SansBlancs(e.Nom);
  e.Prenom = SansBlancs(e.Prenom);
  DonnerAuthentifiantsParDefaut(a.Base, e);
}

void ApresCreer(TAppelDeclare& a) {
  const TypeEleve& e = EleveDeLAppel(a);
  RestaurerDepuisHistorique(a.Base, a.Numero, e.Nom, e.InfoNaissance.Date, e.Prenom);
  CreerInfosBrevetSiAbsentes(a.Base, a.Numero);
}

// --- Whole-record changes.

// The logins change only through their own operations: a model naming
// other ones is refused, in this order.
void RefuserAutresAuthentifiants(const TypeEleve& AStocke, const TypeEleve& AModele) {
  if (AModele.NumeroAuthentifiant != AStocke.NumeroAuthentifiant ||
      AModele.NumeroAuthentifiantENT != AStocke.NumeroAuthentifiantENT ||
      AModele.NumeroAuthentifiantCAS != AStocke.NumeroAuthentifiantCAS)
    throw EArgumentInvalide(Charger(RS_ModificationIllicite));
}

// What the client may not set through a whole record: another file, another
// person's logins. The stored values stay, as the Ident does.
void GarderChampsProteges(const TypeEleve& AStocke, TypeEleve& AModele) {
  AModele.Ident = AStocke.Ident;
  AModele.NumeroFichierExternePhoto = AStocke.NumeroFichierExternePhoto;
  AModele.NumeroAuthentifiantIManuel = AStocke.NumeroAuthentifiantIManuel;
  AModele.NumeroAuthentifiantImportENT = AStocke.NumeroAuthentifiantImportENT;
}

TDateTime AjusterDateEntree(TBaseXiSco* B, uint32_t AEleve, TDateTime ADate);
TDateTime AjusterDateSortie(TBaseXiSco* B, uint32_t AEleve, TDateTime ADate);

// On request the model's entry and exit dates are adjusted as their own
// setters do, and a changed one runs its treatment after the write.
void ModifierSurModele(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  auto b = [&](const char16_t* ANom) { return ParametreEleve<bool>(a, ANom); };
  TXiEleve* t = B->XiEleve();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  const TypeEleve LStocke = t->Article(a.Numero);
  TypeEleve& LModele = ParametreEleve<TypeEleve>(a, u"AEleve");
  RefuserAutresAuthentifiants(LStocke, LModele);
  // Contact details another owner holds are refused; the former ones go.
  ServiceRequis<IServiceCoordonnees>(B)->FaireSurChangement(LStocke.NumeroCoordonnees,
                                                            LModele.NumeroCoordonnees, true);
  if (b(u"ATenterDeRestaurer"))
    RestaurerDepuisHistorique(B, a.Numero, LModele.Nom, LModele.InfoNaissance.Date, LModele.Prenom);
  TypeEleve r = LModele;
  GarderChampsProteges(LStocke, r);
  const bool LEntree = b(u"AGererEntreeEtablissement");
  const bool LSortie = b(u"AGererSortieEtablissement");
  if (LEntree)
    r.DateEntreeEtablissement = AjusterDateEntree(B, a.Numero, r.DateEntreeEtablissement);
  if (LSortie)
    r.DateSortieEtablissement = AjusterDateSortie(B, a.Numero, r.DateSortieEtablissement);
  t->Modifier(a.Numero, r);
  const TDateTime LAncienneEntree = LStocke.DateEntreeEtablissement;
  const TDateTime LAncienneSortie = LStocke.DateSortieEtablissement;
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(B);
  if (LEntree && LAncienneEntree != r.DateEntreeEtablissement &&
      (r.DateSortieEtablissement == 0 || LAncienneEntree < r.DateSortieEtablissement))
    s->TtSurEntreeEtablissement(a.Numero, LAncienneEntree, r.DateEntreeEtablissement,
                                b(u"AReintegrerEleveDansPremiereClasse"));
  if (LSortie && LAncienneSortie != r.DateSortieEtablissement) {
    s->TtSurSortieEtablissement(a.Numero, LAncienneSortie, r.DateSortieEtablissement,
                                b(u"AReintegrerEleveDansderniereClasse"), false);
    if (r.DateSortieEtablissement == 0) s->ModifierMotifDeSortie(a.Numero, 0);
  }
  // The caller's model is the record as the treatments left it.
  LModele = t->Article(a.Numero);
}

// The creation from a whole record: the pupil's own logins, its new
// contact details, never the photo or import logins the client names.
void AvantCreerSurModeleAvecCoordonnees(TAppelDeclare& a) {
  TypeEleve& e = EleveDeLAppel(a);
  e.Nom = SansBlancs(e.Nom);
  e.Prenom = SansBlancs(e.Prenom);
  e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = e.NumeroAuthentifiantCAS = 0;
  e.NumeroAuthentifiantIManuel = e.NumeroAuthentifiantImportENT = 0;
  e.NumeroFichierExternePhoto = 0;
  DonnerAuthentifiantsParDefaut(a.Base, e);
  uint32_t LCoordonnees = 0;
  ServiceRequis<IServiceCoordonnees>(a.Base)->CreerSurModele(
      ParametreEleve<TypeCoordonnees>(a, u"ACoordonnees"), LCoordonnees);
  e.NumeroCoordonnees = LCoordonnees;
}

// The caller's model carries what the creation made.
void ApresCreerSurModeleAvecCoordonnees(TAppelDeclare& a) {
  ApresCreer(a);
  ParametreEleve<TypeEleve>(a, u"AEleve") = a.Base->XiEleve()->Article(a.Numero);
}

// The pupil's contact details rewritten from the call's record, or made
// from it when it has none; the model names them.
void RemplacerCoordonnees(TAppelDeclare& a, TypeEleve& AModele) {
  TXiEleve* t = a.Base->XiEleve();
  TCustomXi::VerifierArticleExiste(t, a.Numero, false);
  TypeCoordonnees& c = ParametreEleve<TypeCoordonnees>(a, u"ACoordonnees");
  const uint32_t LStockees = t->Article(a.Numero).NumeroCoordonnees;
  IPtr<IServiceCoordonnees> s = ServiceRequis<IServiceCoordonnees>(a.Base);
  if (LStockees != 0 && a.Base->XiCoordonnees()->ArticleExiste(LStockees)) {
    s->ModifierSurModele(LStockees, c);
    AModele.NumeroCoordonnees = LStockees;
  } else {
    uint32_t LCree = 0;
    s->CreerSurModele(c, LCree);
    AModele.NumeroCoordonnees = LCree;
  }
}

void ModifierSurModeleDeLAppel(TAppelDeclare& a, TypeEleve& AModele) {
  auto b = [&](const char16_t* ANom) { return ParametreEleve<bool>(a, ANom); };
  ServiceRequis<IServiceEleve>(a.Base)->ModifierSurModele(
      a.Numero, AModele, b(u"ATenterDeRestaurer"), b(u"AGererSortieEtablissement"),
      b(u"AReintegrerEleveDansderniereClasse"), b(u"AGererEntreeEtablissement"),
      b(u"AReintegrerEleveDansPremiereClasse"));
}

void ModifierSurModeleAvecCoordonnees(TAppelDeclare& a) {
  TypeEleve& LModele = ParametreEleve<TypeEleve>(a, u"AEleve");
  RemplacerCoordonnees(a, LModele);
  ModifierSurModeleDeLAppel(a, LModele);
}

// --- The private identifier.

void ImposerIdPrv(TAppelDeclare& a) {
  const uint32_t LIdPrv = ParametreEleve<uint32_t>(a, u"AIdPrv");
  TXiEleve* t = a.Base->XiEleve();
  TCustomXi::VerifierArticleExiste(t, a.Numero, false);
  if (LIdPrv != KSansIdPrv) {
    for (uint32_t n : t->ListerParIdPrv(LIdPrv)) {
      if (n == a.Numero) continue;
      ServiceRequis<IServiceEleve>(a.Base)->ModifierIdPrv(n, KSansIdPrv);
    }
  }
  ServiceRequis<IServiceEleve>(a.Base)->ModifierIdPrv(a.Numero, LIdPrv);
}

// No pupil but AEleve holds the identifier, assigned or reserved.
bool IdPrvLibre(TXiEleve* t, uint32_t AEleve, uint32_t AIdPrv) {
  for (uint32_t v : {AIdPrv, AIdPrv + KIdPrvReserve})
    for (uint32_t n : t->ListerParIdPrv(v))
      if (n != AEleve) return false;
  return true;
}

uint32_t ChercherIdPrvLibre(TXiEleve* t, uint32_t AEleve, const TypeEleve& e) {
  const uint32_t LCandidat = e.IdPrv == KSansIdPrv ? t->GetIdent(AEleve) : e.IdPrv - KIdPrvReserve;
  if (LCandidat < KIdPrvReserve && IdPrvLibre(t, AEleve, LCandidat)) return LCandidat;
  for (uint32_t k = 0; k < KIdPrvReserve; ++k) {
    const uint32_t LTirage = NombreAleatoire() % KIdPrvReserve;
    if (IdPrvLibre(t, AEleve, LTirage)) return LTirage;
  }
  return KSansIdPrv;
}

void ReserverIdPrvSiNonAttribue(TAppelDeclare& a) {
  TXiEleve* t = a.Base->XiEleve();
  TCustomXi::VerifierArticleExiste(t, a.Numero, false);
  const TypeEleve e = t->Article(a.Numero);
  uint32_t& LTrouve = ParametreEleve<uint32_t>(a, u"AIdPrvTrouve");
  if (e.IdPrv < KIdPrvReserve) {
    LTrouve = e.IdPrv;
    return;
  }
  LTrouve = ChercherIdPrvLibre(t, a.Numero, e);
  if (LTrouve >= KIdPrvReserve) return;
  if (LTrouve + KIdPrvReserve != e.IdPrv)
    ServiceRequis<IServiceEleve>(a.Base)->ModifierIdPrv(a.Numero, LTrouve + KIdPrvReserve);
}

void AffecterAuthentifiantInitialDeGenre(TAppelDeclare& a) {
  const auto LGenre = ParametreEleve<TypeGenreAuthentifiant>(a, u"AGenreAuthentifiant");
  // A login of another kind would be held by no field of the pupil.
  if (LGenre != GAut_Nebrix && LGenre != GAut_ENT && LGenre != GAut_CAS)
    throw EArgumentInvalide(Charger(RS_GenreAuthentifiantInvalide));
  TXiEleve* t = a.Base->XiEleve();
  TCustomXi::VerifierArticleExiste(t, a.Numero, false);
  TypeEleve e = t->Article(a.Numero);
  DonnerAuthentifiantInitial(a.Base, e,
                             ParametreEleve<TypeGenreAuthentifiant>(a, u"AGenreAuthentifiant"));
  t->Modifier(a.Numero, e);
}

// --- The logins changed (the logins' service owns their records).

IPtr<IServiceAuthentifiant> Authentifiants(TBaseXiSco* B) {
  return ServiceRequis<IServiceAuthentifiant>(B);
}

[[noreturn]] void LeverModificationImpossible() {
  throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

// A login text some record of that kind holds, whatever its population,
// other than APropre (the pupil's own, 0 for none), is refused, naming no
// login.
void RefuserLoginPris(TBaseXiSco* B, const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenre,
                      uint32_t APropre) {
  if (B->RequetesAuthentifiantEleve()->LoginPris(ALogin, AGenre, APropre))
    throw EResultat(Nouveau<TResultatBaseLoginDejaUtilise>());
}

// The pupil's own login record of that field, 0 when it designates none.
uint32_t AuthentifiantExistant(TBaseXiSco* B, uint32_t ANumero) {
  return DesigneUnAuthentifiant(B, ANumero) ? ANumero : 0;
}

void ModifierLogin(TAppelDeclare& a) {
  const auto& LLogin = ParametreEleve<TypeLoginChiffre>(a, u"ALogin");
  const uint32_t LPropre = AuthentifiantExistant(a.Base, EleveLu(a).NumeroAuthentifiant);
  RefuserLoginPris(a.Base, LLogin, GAut_Nebrix, LPropre);
  if (LPropre == 0) LeverModificationImpossible();
  Authentifiants(a.Base)->ModifierLogin(LPropre, LLogin);
}

void ModifierLoginENT(TAppelDeclare& a) {
  const auto& LLogin = ParametreEleve<TypeLoginChiffre>(a, u"ALoginENT");
  const TypeEleve e = EleveLu(a);
  const uint32_t LPropre = AuthentifiantExistant(a.Base, e.NumeroAuthentifiantENT);
  if (LPropre == 0) LeverModificationImpossible();
  RefuserLoginPris(a.Base, LLogin, GAut_ENT, LPropre);
  // The logins' service clears the pupil's field as it deletes the record.
  if (const uint32_t LCAS = AuthentifiantExistant(a.Base, e.NumeroAuthentifiantCAS))
    Authentifiants(a.Base)->Supprimer(LCAS);
  Authentifiants(a.Base)->ModifierLogin(LPropre, LLogin);
}

void ModifierLoginENTAleatoire(TAppelDeclare& a) {
  TypeLoginChiffre LLogin;
  a.Base->RequetesAuthentifiantEleve()->GenererLoginAleatoire(GAut_ENT, a.Numero, LLogin);
  ServiceRequis<IServiceEleve>(a.Base)->ModifierLoginENT(a.Numero, LLogin);
}

// The login of that kind rewritten, or made for the pupil when he has none.
template <uint32_t TypeEleve::*AChamp, TypeGenreAuthentifiant AGenre>
void ModifierOuCreerLogin(TAppelDeclare& a, const char16_t* AParametre) {
  const auto& LLogin = ParametreEleve<TypeLoginChiffre>(a, AParametre);
  TypeEleve e = EleveLu(a);
  const uint32_t LPropre = AuthentifiantExistant(a.Base, e.*AChamp);
  RefuserLoginPris(a.Base, LLogin, AGenre, LPropre);
  if (LPropre != 0) {
    Authentifiants(a.Base)->ModifierLogin(LPropre, LLogin);
    return;
  }
  TypeAuthentifiant r;
  a.Base->XiAuthentifiant()->InitialiserArticle(&r);
  r.GenreAuthentifiant = AGenre;
  r.GenreConnexion = GConnex_Eleves;
  r.Login = LLogin;
  uint32_t LCree = 0;
  Authentifiants(a.Base)->Creer(r, LCree);
  e.*AChamp = LCree;
  a.Base->XiEleve()->Modifier(a.Numero, e);
}

void ModifierLoginCAS(TAppelDeclare& a) {
  ModifierOuCreerLogin<&TypeEleve::NumeroAuthentifiantCAS, GAut_CAS>(a, u"ALoginCAS");
}
void ModifierAuthentifiantIManuel(TAppelDeclare& a) {
  ModifierOuCreerLogin<&TypeEleve::NumeroAuthentifiantIManuel, GAut_IManuel>(a, u"ALoginIManuel");
}

// The caller's record is the import login, its kind, population and
// unmasked password forced.
void ModifierAuthentifiantImportENT(TAppelDeclare& a) {
  TypeAuthentifiant& r = ParametreEleve<TypeAuthentifiant>(a, u"AAuthentifiantImportENT");
  r.GenreConnexion = GConnex_Eleves;
  r.GenreAuthentifiant = GAut_ImportENT;
  r.MasquerMDP = false;
  TypeEleve e = EleveLu(a);
  const uint32_t LPropre = AuthentifiantExistant(a.Base, e.NumeroAuthentifiantImportENT);
  RefuserLoginPris(a.Base, r.Login, GAut_ImportENT, LPropre);
  if (LPropre != 0) {
    Authentifiants(a.Base)->Modifier(LPropre, r, ParametreEleve<bool>(a, u"AActualiserDate"));
    return;
  }
  uint32_t LCree = 0;
  Authentifiants(a.Base)->Creer(r, LCree);
  e.NumeroAuthentifiantImportENT = LCree;
  a.Base->XiEleve()->Modifier(a.Numero, e);
}

void ModifierMotDePasse(TAppelDeclare& a) {
  const uint32_t LPropre = AuthentifiantExistant(a.Base, EleveLu(a).NumeroAuthentifiant);
  if (LPropre == 0) LeverModificationImpossible();
  Authentifiants(a.Base)->ModifierMotDePasse(
      LPropre, ParametreEleve<TypeMotDePasseChiffre>(a, u"AMotDePasse"));
  Authentifiants(a.Base)->ModifierMasquerMotDePasse(LPropre,
                                                    ParametreEleve<bool>(a, u"AMasquerLeMot"));
}

// One of the pupil's logins rewritten from the caller's record, whose kind
// and population are forced (a model never turns it into another kind); its
// text held by another login of that kind is refused. Answers its number.
uint32_t RemplacerAuthentifiant(TAppelDeclare& a, uint32_t ANumero, TypeGenreAuthentifiant AGenre,
                                const char16_t* AParametre) {
  TypeAuthentifiant& r = ParametreEleve<TypeAuthentifiant>(a, AParametre);
  r.GenreAuthentifiant = AGenre;
  r.GenreConnexion = GConnex_Eleves;
  RefuserLoginPris(a.Base, r.Login, AGenre, ANumero);
  ServiceRequis<IServiceAuthentifiant>(a.Base)->Modifier(
      ANumero, r, ParametreEleve<bool>(a, u"AActualiserDateAuthentifiant"));
  return ANumero;
}

// The contact details, then the school-data and workspace logins (each
// must exist), then the whole record. A single-sign-on login the pupil has
// is kept and rewritten from the caller's record, not deleted as a change
// of the workspace login alone does: the caller sends the three together,
// and a whole-record save loses none of them. Without one, the caller's
// record is ignored. The stored login numbers go back into the model, so
// that only its other fields are checked and written.
void ModifierSurModeleAvecCoordonneesEtAuthentifiants(TAppelDeclare& a) {
  TypeEleve& LModele = ParametreEleve<TypeEleve>(a, u"AEleve");
  RemplacerCoordonnees(a, LModele);
  const TypeEleve e = EleveLu(a);
  const uint32_t LEcole = AuthentifiantExistant(a.Base, e.NumeroAuthentifiant);
  if (LEcole == 0) LeverModificationImpossible();
  LModele.NumeroAuthentifiant = RemplacerAuthentifiant(a, LEcole, GAut_Nebrix, u"AAuthentifiant");
  const uint32_t LENT = AuthentifiantExistant(a.Base, e.NumeroAuthentifiantENT);
  if (LENT == 0) LeverModificationImpossible();
  LModele.NumeroAuthentifiantENT = RemplacerAuthentifiant(a, LENT, GAut_ENT, u"AAuthentifiantENT");
  const uint32_t LCAS = AuthentifiantExistant(a.Base, e.NumeroAuthentifiantCAS);
  LModele.NumeroAuthentifiantCAS =
      LCAS != 0 ? RemplacerAuthentifiant(a, LCAS, GAut_CAS, u"AAuthentifiantCAS") : 0;
  ModifierSurModeleDeLAppel(a, LModele);
}

// --- The contact details' setters.

// One setter: the value handed to the contact details' service, or set in
// a new record (the default one) when the pupil has none.
struct TSetterCoordonnees {
  const char16_t* Methode;
  const char16_t* Tableau = nullptr;
  bool Compte = true;
  std::function<void(IServiceCoordonnees&, uint32_t, const TypeCoordonnees&, TAppelDeclare&)>
      Donner;
  std::function<void(TypeCoordonnees&, TAppelDeclare&)> Poser;
};

void ModifierCoordonneesEleve(TAppelDeclare& a, const TSetterCoordonnees& s) {
  TypeEleve e = EleveLu(a);
  IPtr<IServiceCoordonnees> c = ServiceRequis<IServiceCoordonnees>(a.Base);
  TypeCoordonnees LStockees;
  if (e.NumeroCoordonnees != 0 && a.Base->XiCoordonnees()->Lire(e.NumeroCoordonnees, LStockees)) {
    s.Donner(*c, e.NumeroCoordonnees, LStockees, a);
    return;
  }
  TypeCoordonnees n;
  a.Base->XiCoordonnees()->ValeursParDefaut(n);
  s.Poser(n, a);
  uint32_t LCree = 0;
  c->CreerSurModele(n, LCree);
  e.NumeroCoordonnees = LCree;
  a.Base->XiEleve()->Modifier(a.Numero, e);
}

template <class V>
const V& P(const TAppelDeclare& a, const char16_t* ANom) {
  return Parametre<V>(a, ANom);
}

const std::vector<TSetterCoordonnees>& SettersCoordonnees() {
  using C = IServiceCoordonnees;
  using T = TypeCoordonnees;
  using A = TAppelDeclare;
  static const std::vector<TSetterCoordonnees> r = {
      {u"ModifierAdresse1", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse1(n, P<UString>(a, u"AAdresse1")); },
       [](T& t, A& a) { t.Adresse1 = P<UString>(a, u"AAdresse1"); }},
      {u"ModifierAdresse2", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse2(n, P<UString>(a, u"AAdresse2")); },
       [](T& t, A& a) { t.Adresse2 = P<UString>(a, u"AAdresse2"); }},
      {u"ModifierAdresse3", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse3(n, P<UString>(a, u"AAdresse3")); },
       [](T& t, A& a) { t.Adresse3 = P<UString>(a, u"AAdresse3"); }},
      {u"ModifierAdresse4", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) { c.ModifierAdresse4(n, P<UString>(a, u"AAdresse4")); },
       [](T& t, A& a) { t.Adresse4 = P<UString>(a, u"AAdresse4"); }},
      {u"ModifierCodePostal", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierCodePostal(n, P<UString>(a, u"ACodePostal"));
       },
       [](T& t, A& a) { t.CodePostal = P<UString>(a, u"ACodePostal"); }},
      {u"ModifierVille", nullptr, true,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroVille(n, P<uint32_t>(a, u"ANumeroVille"));
       },
       [](T& t, A& a) { t.NumeroVille = P<uint32_t>(a, u"ANumeroVille"); }},
      {u"ModifierPays", u"ModifierPaysTableau", true,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierNumeroPays(n, P<uint32_t>(a, u"ANumeroPays"));
       },
       [](T& t, A& a) { t.NumeroPays = P<uint32_t>(a, u"ANumeroPays"); }},
      {u"ModifierTelephonePortable", nullptr, true,
       [](C& c, uint32_t n, const T& s, A& a) {
         TypeTelephonePortable t = s.TelephonePortable;
         t.Numero = P<UString>(a, u"ATelephonePortable");
         c.ModifierTelephonePortable(n, t);
       },
       [](T& t, A& a) { t.TelephonePortable.Numero = P<UString>(a, u"ATelephonePortable"); }},
      {u"ModifierIndicatifTelephonique", nullptr, true,
       [](C& c, uint32_t n, const T& s, A& a) {
         TypeTelephonePortable t = s.TelephonePortable;
         t.Indicatif = P<UString>(a, u"AIndicatifTelephonique");
         c.ModifierTelephonePortable(n, t);
       },
       [](T& t, A& a) {
         t.TelephonePortable.Indicatif = P<UString>(a, u"AIndicatifTelephonique");
       }},
      {u"ModifierEmailAutorise", u"ModifierEmailAutoriseTableau", true,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierEmailAutorise(n, P<bool>(a, u"AEmailAutorise"));
       },
       [](T& t, A& a) { t.EmailAutorise = P<bool>(a, u"AEmailAutorise"); }},
      {u"ModifierSMSAutorise", u"ModifierSMSAutoriseTableau", true,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierSMSAutorise(n, P<bool>(a, u"ASMSAutorise"));
       },
       [](T& t, A& a) { t.SMSAutorise = P<bool>(a, u"ASMSAutorise"); }},
      {u"ModifierAccepteCourrier", u"ModifierAccepteCourrierTableau", false,
       [](C& c, uint32_t n, const T&, A& a) {
         c.ModifierCourrierPapierAutorise(n, P<bool>(a, u"AAccepteCourrier"));
       },
       [](T& t, A& a) { t.CourrierPapierAutorise = P<bool>(a, u"AAccepteCourrier"); }},
  };
  return r;
}

// The e-mail goes through the contact details' own rule (the default
// authorisation it may carry), new details made first when needed.
void ModifierEmailEleve(TAppelDeclare& a) {
  TypeEleve e = EleveLu(a);
  IPtr<IServiceCoordonnees> c = ServiceRequis<IServiceCoordonnees>(a.Base);
  if (e.NumeroCoordonnees == 0 || !a.Base->XiCoordonnees()->ArticleExiste(e.NumeroCoordonnees)) {
    TypeCoordonnees n;
    a.Base->XiCoordonnees()->ValeursParDefaut(n);
    c->CreerSurModele(n, e.NumeroCoordonnees);
    a.Base->XiEleve()->Modifier(a.Numero, e);
  }
  c->ModifierEmail(e.NumeroCoordonnees, P<UString>(a, u"AEmail"),
                   P<bool>(a, u"ACorrDefautEmailAutorise"));
}

// --- Meals.

// The forecast meal absences of the pupil, from today (brought into the
// year) on, on days of rank ARang, for the meals AJour no longer holds: an
// absence only forecast for that meal alone goes, another only loses its
// forecast.
void EffacerPrevisionsRepas(TBaseXiSco* B, uint32_t AEleve, int32_t ARang, TypeRepasEleve AJour) {
  if (AEleve == 0) return;
  const TDateTime LDepuis = B->ParametresAnnee()->BornerDateDansAnnee(AujourdhuiModele());
  TXiAbsenceRepas* t = B->XiAbsenceRepas();
  IPtr<IServiceAbsenceRepas> s = ServiceRequis<IServiceAbsenceRepas>(B);
  std::vector<uint32_t> LASupprimer;
  for (TypeGenreRepasEleve m : {RepasMidi, RepasSoir}) {
    if (AJour.Contient(m)) continue;
    const TypeGenreRepasEleve LAutre = m == RepasMidi ? RepasSoir : RepasMidi;
    for (uint32_t n : t->ListerPrevuesDEleveDepuisParRepas(AEleve, m, LDepuis)) {
      const TypeAbsenceRepas r = t->Article(n);
      if (B->ParametresGrille()->IndiceJourDeDate(r.DateRepas) != ARang) continue;
      TypeSetEtatAbsenceRepas LPrevue;
      LPrevue.Inclure(EAR_Prevue);
      if (r.GenreAbsenceRepas[m] == LPrevue && r.GenreAbsenceRepas[LAutre].EstVide()) {
        if (std::find(LASupprimer.begin(), LASupprimer.end(), n) == LASupprimer.end())
          LASupprimer.push_back(n);
        continue;
      }
      s->ModifierGenresRepas(n, m, r.GenreAbsenceRepas[m] - LPrevue);
    }
  }
  if (!LASupprimer.empty()) s->SupprimerTableau(LASupprimer, OOT_AnnulerSiErreur);
}

// A rank of the week: 0 to 6.
int32_t RangDuJour(const TAppelDeclare& a) {
  const uint32_t j = ParametreEleve<uint32_t>(const_cast<TAppelDeclare&>(a), u"ANumeroJour");
  if (j > 6) throw EArgumentInvalide(Format(Charger(RS_JourInvalide), {U(std::to_string(j))}));
  return int32_t(j);
}

void EcrireJour(TAppelDeclare& a, int32_t ARang, TypeRepasEleve AJour) {
  TypeEleve e = EleveLu(a);
  e.RegimeHebdomadaire[size_t(ARang)] = AJour;
  a.Base->XiEleve()->Modifier(a.Numero, e);
  if (ParametreEleve<bool>(a, u"ASupprimerPrevisionnelAbsenceRepas"))
    EffacerPrevisionsRepas(a.Base, a.Numero, ARang, AJour);
}

void ModifierRegimeQuotidien(TAppelDeclare& a) {
  const int32_t r = RangDuJour(a);
  EcrireJour(a, r, ParametreEleve<TypeRepasEleve>(a, u"ARegimeQuotidien"));
}

void ModifierRepasDuJour(TAppelDeclare& a) {
  const int32_t r = RangDuJour(a);
  TypeRepasEleve j = EleveLu(a).RegimeHebdomadaire[size_t(r)];
  const TypeGenreRepasEleve m = ParametreEleve<TypeGenreRepasEleve>(a, u"ARepas");
  if (ParametreEleve<bool>(a, u"APris"))
    j.Inclure(m);
  else
    j.Exclure(m);
  EcrireJour(a, r, j);
}

// The regime's meals on each working day of the grid, none on the others;
// the forecasts cleared on request for each day without both meals.
void EcrireSemaine(TAppelDeclare& a, TypeRepasEleve ARegime) {
  TypeEleve e = EleveLu(a);
  for (int32_t r = 0; r < 7; ++r)
    e.RegimeHebdomadaire[size_t(r)] =
        a.Base->ParametresGrille()->GetJoursOuvres(r) ? ARegime : TypeRepasEleve{};
  a.Base->XiEleve()->Modifier(a.Numero, e);
  if (!ParametreEleve<bool>(a, u"ASupprimerPrevisionnelAbsenceRepas")) return;
  for (int32_t r = 0; r < 7; ++r) {
    const TypeRepasEleve j = e.RegimeHebdomadaire[size_t(r)];
    if (!(j.Contient(RepasMidi) && j.Contient(RepasSoir)))
      EffacerPrevisionsRepas(a.Base, a.Numero, r, j);
  }
}

void ModifierRegimeHebdomadaire(TAppelDeclare& a) {
  EcrireSemaine(a, ParametreEleve<TypeRepasEleve>(a, u"ARegimeQuotidien"));
}

void ModifierRegimeEleve(TAppelDeclare& a) {
  const uint32_t LRegime = ParametreEleve<uint32_t>(a, u"ANumeroRegimeEleve");
  TypeEleve e = EleveLu(a);
  e.ScolariteActive.NumeroRegimeEleve = LRegime;
  a.Base->XiEleve()->Modifier(a.Numero, e);
  TypeRegimeEleve r;
  const bool LLu = LRegime != 0 && a.Base->XiRegimeEleve()->Lire(LRegime, r);
  EcrireSemaine(a, LLu ? r.GenreRegime : TypeRepasEleve{});
}

// One meal added to or taken from every day, each changed day through
// ModifierRegimeQuotidien (forecasts kept).
template <TypeGenreRepasEleve ARepas>
void ModifierRepasDeLaSemaine(TAppelDeclare& a) {
  const bool LAjout =
      ParametreEleve<bool>(a, ARepas == RepasMidi ? u"AAjoutDeRepasMidi" : u"AAjoutDeRepasSoir");
  const TypeEleve e = EleveLu(a);
  for (uint32_t r = 0; r < 7; ++r) {
    TypeRepasEleve j = e.RegimeHebdomadaire[r];
    if (LAjout)
      j.Inclure(ARepas);
    else
      j.Exclure(ARepas);
    if (j != e.RegimeHebdomadaire[r])
      ServiceRequis<IServiceEleve>(a.Base)->ModifierRegimeQuotidien(a.Numero, j, r, false);
  }
}

// --- Grants.

std::span<const uint32_t> TableauDeLAppel(const TAppelDeclare& a, const char16_t* ANom) {
  return SpanDeTableauOuvert<const uint32_t>(a.Parametre(ANom));
}

// At table level: every grant to add checked first (0 refused), the
// removals, then the additions, so that a grant in both ends present.
void ModifierNumerosBourses(TAppelDeclare& a) {
  const auto LAjouts = TableauDeLAppel(a, u"ATableauBoursesAAjouter");
  const auto LRetraits = TableauDeLAppel(a, u"ATableauBoursesAEnlever");
  for (uint32_t g : LAjouts) TCustomXi::VerifierArticleExiste(a.Base->XiBourse(), g, false);
  TXiRelationBourseEleve* t = a.Base->XiRelationBourseEleve();
  auto RelationDe = [&](uint32_t g) -> uint32_t {
    for (uint32_t n : ArticlesDontChampVaut(t, u"NumeroEleve", a.Numero))
      if (t->Article(n).NumeroBourse == g) return n;
    return 0;
  };
  for (uint32_t g : LRetraits)
    if (const uint32_t n = RelationDe(g)) t->Supprimer(n);
  for (uint32_t g : LAjouts) {
    if (RelationDe(g) != 0) continue;
    TypeRelationBourseEleve r;
    t->ValeursParDefaut(r);
    r.NumeroBourse = g;
    r.NumeroEleve = a.Numero;
    t->CreerArticle(r);
  }
}

// --- The exam.

// The record follows the exam: made for an exam, deleted without one.
void SuivreExamenDansInfosBrevet(TBaseXiSco* B, uint32_t AEleve, uint32_t AExamen) {
  if (AExamen != 0) {
    CreerInfosBrevetSiAbsentes(B, AEleve);
    return;
  }
  for (uint32_t n : B->XiInfosBrevetEleve()->ListerInfosDeLEleve(AEleve))
    ServiceRequis<IServiceInfosBrevetEleve>(B)->Supprimer(n);
}

// The pupil's classes of the year that have no exam take it.
void ExamenAuxClassesSansExamen(TBaseXiSco* B, uint32_t AEleve, uint32_t AExamen) {
  if (AExamen == 0) return;
  TypeTableauNumeros LClasses;
  B->RequetesEleve()->ClassesDEleveSurAnnee(AEleve, LClasses);
  for (uint32_t c : LClasses)
    if (B->XiClasse()->GetNumeroExamenScolaire(c) == 0)
      ServiceRequis<IServiceClasse>(B)->ModifierExamenScolaire(c, AExamen);
}

std::vector<uint32_t> MetaMatieresDExamen(TBaseXiSco* B, uint32_t AExamen) {
  if (AExamen == 0) return {};
  return B->XiRelationExamenScolaireMetaMatiere()->ListerMetaMatieresDeLExamen(AExamen);
}

bool Contient(const std::vector<uint32_t>& ATableau, uint32_t AValeur) {
  return std::find(ATableau.begin(), ATableau.end(), AValeur) != ATableau.end();
}

// The subjects through which a pupil follows the meta-subject: its own,
// and for Latin those of Greek and of the regional language too.
std::vector<uint32_t> MatieresPourMetaMatiere(TBaseXiSco* B, uint32_t AMeta) {
  TXiMetaMatiere* m = B->XiMetaMatiere();
  std::vector<uint32_t> r = B->XiMatiere()->ListerMatieresDeMetaMatiere(AMeta);
  if (AMeta != m->GetNumeroLatin()) return r;
  for (uint32_t LAutre : {m->GetNumeroGrec(), m->GetNumeroLangueRegionale()}) {
    if (LAutre == 0) continue;
    for (uint32_t s : B->XiMatiere()->ListerMatieresDeMetaMatiere(LAutre)) r.push_back(s);
  }
  return r;
}

// One relation, in a level of its own: a refusal (a relation the pupil
// already has) undoes it alone and is counted; what is no refusal of the
// system goes up.
void CreerRelationMetaMatiere(TBaseXiSco* B, uint32_t AMeta, uint32_t AEleve, uint32_t AMatiere,
                              int& AEchecs) {
  try {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    uint32_t LCree = 0;
    ServiceRequis<IServiceRelationMetaMatiereEleve>(B)->Creer(AMeta, AEleve, 0, AMatiere, LCree);
    LPortee.Valider();
  } catch (const Exception&) {
    ++AEchecs;
  }
}

// The relations to the meta-subjects the old exam has and the new one has
// not go; each meta-subject the new one adds gets one per subject, and one
// without subject when it has none of its own.
void SuivreMetaMatieresDExamen(TBaseXiSco* B, uint32_t AEleve, uint32_t AAncien,
                               uint32_t ANouveau) {
  const std::vector<uint32_t> LAnciennes = MetaMatieresDExamen(B, AAncien);
  const std::vector<uint32_t> LNouvelles = MetaMatieresDExamen(B, ANouveau);
  TXiRelationMetaMatiereEleve* t = B->XiRelationMetaMatiereEleve();
  for (uint32_t m : LAnciennes) {
    if (Contient(LNouvelles, m)) continue;
    const std::vector<uint32_t> LRelations = t->ListerRelationsDeMetaMatiereEtEleve(m, AEleve);
    if (!LRelations.empty())
      ServiceRequis<IServiceRelationMetaMatiereEleve>(B)->SupprimerTableau(LRelations,
                                                                           OOT_AnnulerSiErreur);
  }
  int LEchecs = 0;
  for (uint32_t m : LNouvelles) {
    if (Contient(LAnciennes, m)) continue;
    for (uint32_t s : MatieresPourMetaMatiere(B, m))
      CreerRelationMetaMatiere(B, m, AEleve, s, LEchecs);
    if (B->XiMatiere()->ListerMatieresDeMetaMatiere(m).empty())
      CreerRelationMetaMatiere(B, m, AEleve, 0, LEchecs);
  }
  if (LEchecs == 0) return;
  if (auto j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", u"ModifierExamenScolaire", 1,
                        Charger(RS_MetaMatieresNonCreees) + u" : " + U(std::to_string(LEchecs)),
                        UString());
}

void ModifierExamenScolaire(TAppelDeclare& a) {
  const uint32_t LNouveau = ParametreEleve<uint32_t>(a, u"ANumeroExamenScolaire");
  TypeEleve e = EleveLu(a);
  const uint32_t LAncien = e.NumeroExamenScolaire;
  e.NumeroExamenScolaire = LNouveau;
  a.Base->XiEleve()->Modifier(a.Numero, e);
  SuivreExamenDansInfosBrevet(a.Base, a.Numero, LNouveau);
  ExamenAuxClassesSansExamen(a.Base, a.Numero, LNouveau);
  if (LAncien != LNouveau) SuivreMetaMatieresDExamen(a.Base, a.Numero, LAncien, LNouveau);
}

// Only for a pupil who takes the option.
void ModifierEvaluationA2LangueRegionale(TAppelDeclare& a) {
  if (!EleveLu(a).OptionLangueRegionaleA2) return;
  const uint32_t LInfos = CreerInfosBrevetSiAbsentes(a.Base, a.Numero);
  if (LInfos == 0) return;
  ServiceRequis<IServiceInfosBrevetEleve>(a.Base)->ModifierEvaluationA2LangueRegionale(
      LInfos, ParametreEleve<uint32_t>(a, u"AEvaluationA2LangueRegionale"));
}

// The option taken is evaluated 1; dropped, the evaluation is left.
void EvaluerOptionLangueRegionale(TAppelDeclare& a) {
  ServiceRequis<IServiceEleve>(a.Base)->ModifierEvaluationA2LangueRegionale(
      a.Numero, EleveLu(a).OptionLangueRegionaleA2 ? 1 : 0);
}

// Written in the exam record itself; a pupil without one: nothing.
void ModifierAvisChefDEtablissement(TAppelDeclare& a) {
  TXiInfosBrevetEleve* t = a.Base->XiInfosBrevetEleve();
  const std::vector<uint32_t> LInfos = t->ListerInfosDeLEleve(a.Numero);
  if (LInfos.empty()) return;
  TypeInfosBrevetEleve r = t->Article(LInfos.front());
  r.NumeroAvisChefDEtablissement = ParametreEleve<uint32_t>(a, u"ANumeroAvisChefDEtablissement");
  t->Modifier(LInfos.front(), r);
}

// --- The course of study and the report book.

// The item of the teaching, in its order, whose label is ALibelle but for
// case; 0 when none.
uint32_t ItemHomonyme(TBaseXiSco* B, uint32_t AEnseignement, UStringView ALibelle) {
  TXiItemLivretScolaire* t = B->XiItemLivretScolaire();
  int LComparaison = 0;
  for (uint32_t n : t->ListerItemsDeLEnseignement(AEnseignement))
    if (!ComparerTextesSansCasse(t->Article(n).Libelle, ALibelle, LComparaison)) return n;
  return 0;
}

// The correspondences whose teaching the new course has not go, those of
// its teachings are made; each evaluation moves to the namesake item of
// the new course's matching teaching, when there is one.
void SuivreLivretScolaire(TBaseXiSco* B, uint32_t AEleve, uint32_t ANouvelle) {
  TXiEnseignementLivretScolaire* ens = B->XiEnseignementLivretScolaire();
  TXiCorrespondanceLivretScolaire* cor = B->XiCorrespondanceLivretScolaire();
  IPtr<IServiceCorrespondanceLivretScolaire> sc =
      ServiceRequis<IServiceCorrespondanceLivretScolaire>(B);
  std::vector<uint32_t> LHorsFiliere;
  for (uint32_t c : cor->ListerCorrespondancesDeLEleve(AEleve)) {
    const TypeCorrespondanceLivretScolaire r = cor->Article(c);
    if (ens->ChercherEnseignement(ANouvelle, r.NumeroMetaMatiere, r.GenreEnseignement) == 0)
      LHorsFiliere.push_back(c);
  }
  if (!LHorsFiliere.empty()) sc->SupprimerTableau(LHorsFiliere, OOT_AnnulerSiErreur);
  sc->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
      ANouvelle, AEleve, B->RequetesEleve()->ClasseDEleveSurAnnee(AEleve),
      ens->ListerMetaMatieresDeLaFiliere(ANouvelle));

  TXiEvaluationLivretScolaire* ev = B->XiEvaluationLivretScolaire();
  IPtr<IServiceEvaluationLivretScolaire> se = ServiceRequis<IServiceEvaluationLivretScolaire>(B);
  for (uint32_t v : ev->ListerEvaluationsDeLEleve(AEleve)) {
    const TypeEvaluationLivretScolaire LEvaluation = ev->Article(v);
    TypeItemLivretScolaire LItem;
    TypeEnseignementLivretScolaire LEnseignement;
    if (!B->XiItemLivretScolaire()->Lire(LEvaluation.NumeroItemLivretScolaire, LItem) ||
        !ens->Lire(LItem.NumeroEnseignementLivretScolaire, LEnseignement))
      continue;
    const uint32_t LCible = ens->ChercherEnseignement(ANouvelle, LEnseignement.NumeroMetaMatiere,
                                                      LEnseignement.GenreEnseignement);
    const uint32_t LHomonyme = LCible == 0 ? 0 : ItemHomonyme(B, LCible, LItem.Libelle);
    if (LHomonyme == 0 || LHomonyme == LEvaluation.NumeroItemLivretScolaire) continue;
    uint32_t LCree = 0;
    se->Creer(LEvaluation.NumeroEleve, LHomonyme, LEvaluation.Evaluation, LCree);
    se->Supprimer(v);
  }
}

void ModifierNumeroFiliere(TAppelDeclare& a) {
  const uint32_t LNouvelle = ParametreEleve<uint32_t>(a, u"ANumeroFiliere");
  TypeEleve e = EleveLu(a);
  if (e.NumeroFiliere == LNouvelle) return;
  e.NumeroFiliere = LNouvelle;
  a.Base->XiEleve()->Modifier(a.Numero, e);
  SuivreLivretScolaire(a.Base, a.Numero, LNouvelle);
}

// --- The entry into the establishment.

// The earliest date of a grade that is no absence mark, or of an
// evaluation, from ADebut to AFin; the open end date when none.
TDateTime PremiereNoteOuEvaluation(TBaseXiSco* B, uint32_t AEleve, TDateTime ADebut,
                                   TDateTime AFin) {
  TDateTime r =
      B->XiNoteDEleve()->DatePremiereNoteDeNotesSansAbsenceEntreLesDates(AEleve, AFin, ADebut);
  TXiRelationEvaluationEleve* t = B->XiRelationEvaluationEleve();
  for (uint32_t n : t->ListerRelationsDeLEleve(AEleve)) {
    const TDateTime d = t->Article(n).DateEvaluation;
    if (d >= ADebut && d <= AFin && d < r) r = d;
  }
  return r;
}

// The entry date brought back to the pupil's first grade or evaluation of
// the year when it falls after it; the absence marks before it go.
TDateTime AjusterDateEntree(TBaseXiSco* B, uint32_t AEleve, TDateTime ADate) {
  if (ADate <= 0) return ADate;
  const TDateTime LPremiere = B->ParametresAnnee()->GetPremiereDate();
  const TDateTime LPlusTot = PremiereNoteOuEvaluation(B, AEleve, LPremiere, ADate - 1);
  if (LPlusTot < ADate) ADate = LPlusTot;
  TXiNoteDEleve* t = B->XiNoteDEleve();
  for (uint32_t n : t->NotesDeLEleveEntreLesDates(AEleve, ADate - 1, LPremiere))
    if (note::EstNoteDAbsence(t->Article(n).Note))
      ServiceRequis<IServiceNoteDEleve>(B)->Supprimer(n, false);
  return ADate;
}

void ModifierDateEntreeEtablissement(TAppelDeclare& a) {
  TypeEleve e = EleveLu(a);
  const TDateTime LAncienne = e.DateEntreeEtablissement;
  const TDateTime LDate = AjusterDateEntree(
      a.Base, a.Numero, ParametreEleve<TDateTime>(a, u"ADateEntreeEtablissement"));
  e.DateEntreeEtablissement = LDate;
  a.Base->XiEleve()->Modifier(a.Numero, e);
  ServiceRequis<IServiceEleve>(a.Base)->TtSurEntreeEtablissement(
      a.Numero, LAncienne, LDate, ParametreEleve<bool>(a, u"ARepercuterAuxRessourcesDeLEleve"));
}

// The earliest start of the pupil's class memberships within the year,
// brought into it; the open end date when none.
TDateTime DebutDesClasses(TBaseXiSco* B, uint32_t AEleve) {
  const TDateTime LPremiere = B->ParametresAnnee()->GetPremiereDate();
  TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
  TDateTime r = CDateSansFin;
  for (uint32_t n : t->ListerRelationsDEleveSurPeriode(
           AEleve, TypeGenreRessource::Classe, LPremiere, B->ParametresAnnee()->GetDerniereDate()))
    r = std::min(r, std::max(t->Article(n).DateDebut, LPremiere));
  return r;
}

void TtSurEntreeEtablissement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TDateTime LAncienne = ParametreEleve<TDateTime>(a, u"AAncienneDateEntree");
  const TDateTime LEntree = ParametreEleve<TDateTime>(a, u"ADateEntree");
  const TDateTime F = DebutDesClasses(B, a.Numero);
  // By default no class before the entry.
  uint32_t LClasse = 0;
  TDateTime LDebut = 0, LFin = LEntree;
  TypeTableauNumeros LParties;
  if (LEntree < F && F == LAncienne) {
    // The old entry was the first day in a class: carried back on request.
    if (!ParametreEleve<bool>(a, u"ARepercuterAuxRessourcesDeLEleve")) return;
    LClasse = B->RequetesEleve()->PremiereClasseDEleveALaDate(a.Numero, F);
    LDebut = LEntree;
    LFin = F;
    TypeTableauNumeros LALaDate;
    B->RequetesEleve()->PartiesDeClasseDEleveALaDate(a.Numero, TypeModeGAEV::mgTous, F, LALaDate);
    for (uint32_t p : LALaDate)
      if (!B->XiPartieDeClasse()->EstPartieGaev(p)) LParties.push_back(p);
  }
  if (LFin <= LDebut) return;
  IPtr<IServiceGestionRessourcesDeleve> s = ServiceRequis<IServiceGestionRessourcesDeleve>(B);
  std::vector<TypeIntervalDateTime> LAjoutees;
  s->AffecterLEleveALaClasseEntreLesDates(a.Numero, LClasse, LDebut, LFin - 1, LEntree < F, false,
                                          false, LAjoutees);
  if (!LParties.empty())
    s->AffecterLEleveAuxPartiesEntreLesDates(a.Numero, LParties, LDebut, LFin - 1, false, false,
                                             true, true, true, OOT_ContinuerSiErreur);
}

// --- The exit from the establishment.

// The latest date of a grade that is no absence mark, or of an evaluation,
// from ADebut to AFin; 0 when none.
TDateTime DerniereNoteOuEvaluation(TBaseXiSco* B, uint32_t AEleve, TDateTime ADebut,
                                   TDateTime AFin) {
  TDateTime r =
      B->XiNoteDEleve()->DateDerniereNoteDeNotesSansAbsenceEntreLesDates(AEleve, AFin, ADebut);
  TXiRelationEvaluationEleve* t = B->XiRelationEvaluationEleve();
  for (uint32_t n : t->ListerRelationsDeLEleve(AEleve)) {
    const TDateTime d = t->Article(n).DateEvaluation;
    if (d >= ADebut && d <= AFin && d > r) r = d;
  }
  return r;
}

// The exit date brought forward to the pupil's last grade or evaluation of
// the year when it falls before it; the absence marks after it go.
TDateTime AjusterDateSortie(TBaseXiSco* B, uint32_t AEleve, TDateTime ADate) {
  if (ADate <= 0) return ADate;
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  const TDateTime LPlusTard = DerniereNoteOuEvaluation(B, AEleve, ADate + 1, LDerniere);
  if (LPlusTard > ADate) ADate = LPlusTard;
  TXiNoteDEleve* t = B->XiNoteDEleve();
  for (uint32_t n : t->NotesDeLEleveEntreLesDates(AEleve, LDerniere, ADate + 1))
    if (note::EstNoteDAbsence(t->Article(n).Note))
      ServiceRequis<IServiceNoteDEleve>(B)->Supprimer(n, false);
  return ADate;
}

// A negative date, or none where there was none, changes nothing.
void ModifierDateSortieEtablissement(TAppelDeclare& a) {
  const TDateTime LDemandee = ParametreEleve<TDateTime>(a, u"ADateSortieEtablissement");
  if (LDemandee < 0) return;
  TypeEleve e = EleveLu(a);
  const TDateTime LAncienne = e.DateSortieEtablissement;
  if (LAncienne == 0 && LDemandee == 0) return;
  const TDateTime LDate = AjusterDateSortie(a.Base, a.Numero, LDemandee);
  e.DateSortieEtablissement = LDate;
  a.Base->XiEleve()->Modifier(a.Numero, e);
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(a.Base);
  s->TtSurSortieEtablissement(a.Numero, LAncienne, LDate,
                              ParametreEleve<bool>(a, u"ARepercuterAuxRessourcesDeLEleve"),
                              ParametreEleve<bool>(a, u"ASupprimerAbsence"));
  if (LDate == 0) s->ModifierMotifDeSortie(a.Numero, 0);
}

// The latest end of the pupil's class memberships within the year,
// brought into it; 0 when none.
TDateTime FinDesClasses(TBaseXiSco* B, uint32_t AEleve) {
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
  TDateTime r = 0;
  for (uint32_t n : t->ListerRelationsDEleveSurPeriode(
           AEleve, TypeGenreRessource::Classe, B->ParametresAnnee()->GetPremiereDate(), LDerniere))
    r = std::max(r, std::min(t->Article(n).DateFin, LDerniere));
  return r;
}

[[noreturn]] void LeverNonRecense(const char16_t* AProprietaire) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AProprietaire)}));
}

// The first place of the day after ASortie and the last of the year; false
// when the year ends before that day.
bool PlacesApresSortie(TBaseXiSco* B, TDateTime ASortie, uint32_t& APremiere, uint32_t& ADerniere) {
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (ASortie + 1 > LDerniere) return false;
  const int32_t p = B->RequetesPlaces()->PremierePlaceAbsolueDeDate(ASortie + 1);
  const int32_t d = B->RequetesPlaces()->PremierePlaceAbsolueDeDate(LDerniere + 1) - 1;
  if (d < 0) return false;
  APremiere = static_cast<uint32_t>(std::max(p, 0));
  ADerniere = static_cast<uint32_t>(d);
  return true;
}

// The pupil's records of the days after the exit day go; an absence or a
// boarding absence that begins by that day ends with it. The pupil was
// present on the exit day: what lies on it stays.
void SupprimerApresSortie(TBaseXiSco* B, uint32_t AEleve, TDateTime ASortie) {
  uint32_t P1 = 0, PN = 0;
  if (!PlacesApresSortie(B, ASortie, P1, PN)) return;
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  TXiAbsenceEleve* a = B->XiAbsenceEleve();
  const std::vector<uint32_t> LAbsences = a->ListerDEleveEntrePlaces(AEleve, P1, PN);
  if (!LAbsences.empty()) {
    IPtr<IServiceAbsenceEleve> s = ServiceRequis<IServiceAbsenceEleve>(B);
    for (uint32_t n : LAbsences) {
      if (!a->ArticleExiste(n)) continue;
      if (a->Article(n).PlaceDebut < P1)
        s->ModifierPlaceFin(n, P1 - 1);
      else
        s->Supprimer(n);
    }
  }
  TXiAbsenceInternat* i = B->XiAbsenceInternat();
  for (uint32_t n : i->ListerParEleve(AEleve)) {
    const TypeAbsenceInternat x = i->Article(n);
    if (x.DateFin <= ASortie || x.DateDebut > LDerniere) continue;
    if (x.DateDebut <= ASortie)
      ServiceRequis<IServiceAbsenceInternat>(B)->ModifierDateFin(n, ASortie);
    else
      ServiceRequis<IServiceAbsenceInternat>(B)->Supprimer(n);
  }
  TXiAbsenceRepas* r = B->XiAbsenceRepas();
  for (uint32_t n : r->ListerParEleve(AEleve)) {
    const TDateTime d = r->Article(n).DateRepas;
    if (d >= ASortie + 1 && d < LDerniere + 1) ServiceRequis<IServiceAbsenceRepas>(B)->Supprimer(n);
  }
  const std::vector<uint32_t> LRetards =
      B->XiRetard()->ListerDEleveEntrePlaces(AEleve, P1, PN, false);
  if (!LRetards.empty()) {
    IPtr<IServiceRetard> s = ServiceRequis<IServiceRetard>(B);
    for (uint32_t n : LRetards) s->Supprimer(n);
  }
}

// Every record of the pupil not yet settled is settled, each kind in one call.
void ReglerAbsencesDeSortant(TBaseXiSco* B, uint32_t AEleve) {
  const std::vector<uint32_t> LAbsences = B->XiAbsenceEleve()->ListerDEleveParReglee(AEleve, false);
  if (!LAbsences.empty())
    ServiceRequis<IServiceAbsenceEleve>(B)->ModifierReglementTableau(LAbsences, true,
                                                                     OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LInternat =
      B->XiAbsenceInternat()->ListerDEleveParReglee(AEleve, false);
  if (!LInternat.empty())
    ServiceRequis<IServiceAbsenceInternat>(B)->ModifierReglementTableau(LInternat, true,
                                                                        OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LRepas = B->XiAbsenceRepas()->ListerDEleveParReglee(AEleve, false);
  if (!LRepas.empty())
    ServiceRequis<IServiceAbsenceRepas>(B)->ModifierReglementTableau(LRepas, true,
                                                                     OOT_ContinuerSiErreur);
  const std::vector<uint32_t> LRetards = B->XiRetard()->ListerDEleveParRegle(AEleve, false);
  if (!LRetards.empty())
    ServiceRequis<IServiceRetard>(B)->ModifierReglementTableau(LRetards, true,
                                                               OOT_ContinuerSiErreur);
}

// No class after the exit; on request the last class carried on to it when
// the old exit was the last day in it. The council constraints go, the
// delegate status once the exit is reached, the open absences close at it
// and the meetings go.
void TtSurSortieEtablissement(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  const TDateTime LAncienne = ParametreEleve<TDateTime>(a, u"AAncienneDateSortie");
  const TDateTime LSortie = ParametreEleve<TDateTime>(a, u"ADateSortie");
  const TDateTime E = LSortie > 0 ? LSortie : TDateTime(CDateSansFin);
  if (LSortie > 0) {
    if (ParametreEleve<bool>(a, u"ASupprimerAbsence")) SupprimerApresSortie(B, n, LSortie);
    if (B->ParametresAbsenceEleve()->GetReglerAdminAbsDElevesSortis())
      ReglerAbsencesDeSortant(B, n);
  }
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(B);
  s->EnleverContraintesDelegue(n, false, E);
  if (AujourdhuiModele() >= E) s->ModifierEstDelegue(n, false);
  const TDateTime L = FinDesClasses(B, n);
  // By default no class after the exit.
  bool LAFaire = true;
  uint32_t LClasse = 0;
  TDateTime LDebut = E, LFin = CDateSansFin;
  TypeTableauNumeros LParties;
  if (E > L && L > 0 && L == LAncienne) {
    // The old exit was the last day in a class: carried on on request.
    LAFaire = ParametreEleve<bool>(a, u"ARepercuterAuxRessourcesDeLEleve");
    LClasse = B->RequetesEleve()->PremiereClasseDEleveALaDate(n, L);
    LDebut = L;
    LFin = E;
    TypeTableauNumeros LALaDate;
    B->RequetesEleve()->PartiesDeClasseDEleveALaDate(n, TypeModeGAEV::mgTous, L, LALaDate);
    for (uint32_t p : LALaDate)
      if (!B->XiPartieDeClasse()->EstPartieGaev(p)) LParties.push_back(p);
  }
  if (LAFaire && LDebut < LFin) {
    IPtr<IServiceGestionRessourcesDeleve> g = ServiceRequis<IServiceGestionRessourcesDeleve>(B);
    std::vector<TypeIntervalDateTime> LAjoutees;
    g->AffecterLEleveALaClasseEntreLesDates(n, LClasse, LDebut + 1, LFin, E > L, false, false,
                                            LAjoutees);
    if (!LParties.empty())
      g->AffecterLEleveAuxPartiesEntreLesDates(n, LParties, LDebut + 1, LFin, false, false, true,
                                               true, true, OOT_ContinuerSiErreur);
  }
  ServiceRequis<IServiceAbsenceEleve>(B)->FermerOuvertesDeEleveNumeroALaDate(n, E);
  ExecuterEtapeSuppressionEleve(B, n, u"IServiceRencontreDirect");
}

// --- The change of school year.

// The schooling of the old year becomes the previous one, with the
// establishment and the name of the class the pupil ended it in; the
// active one starts empty on the new year's dates.
void PasserScolarite(TBaseXiSco* B, uint32_t AEleve, TDateTime AAnciennePremiere,
                     TDateTime AAncienneDerniere) {
  TypeEleve e = B->XiEleve()->Article(AEleve);
  const uint32_t C = B->RequetesEleve()->ClasseDEleve(AEleve, AAnciennePremiere, AAncienneDerniere);
  TypeScolaritePrecedente& p = e.ScolaritePrecedente;
  const TypeScolariteActive& a = e.ScolariteActive;
  p.NumeroMEF = a.NumeroMEF;
  p.NumeroStatutEleve = a.NumeroStatutEleve;
  p.DateDebutScolarite = a.DateDebutScolarite;
  p.DateFinScolarite = a.DateFinScolarite;
  p.NumeroEtablissement = 0;
  p.NomClasse.clear();
  if (C != 0 && B->XiClasse()->ArticleExiste(C)) {
    const TypeClasse& k = B->XiClasse()->Article(C);
    p.NomClasse = k.Nom;
    if (k.NumeroEtablissementBase != 0 &&
        B->XiEtablissementBase()->ArticleExiste(k.NumeroEtablissementBase))
      p.NumeroEtablissement =
          B->XiEtablissementBase()->Article(k.NumeroEtablissementBase).NumeroEtablissement;
  }
  // The server's own statuses are none.
  e.ScolariteActive.NumeroMEF = 0;
  e.ScolariteActive.Redoublant = false;
  e.ScolariteActive.NumeroStatutEleve = 0;
  e.ScolariteActive.DateDebutScolarite = B->ParametresAnnee()->GetPremiereDate();
  e.ScolariteActive.DateFinScolarite = B->ParametresAnnee()->GetDerniereDate();
  e.NumeroFiliere = 0;
  ServiceRequis<IServiceEleve>(B)->ModifierSurModele(AEleve, e, false, false, false, false, false);
}

// The previous year's subject choices go; the current ones become previous
// ones (on reset) or are copied as such.
void PasserChoixDeMatieres(TBaseXiSco* B, uint32_t AEleve, bool AReinitialiser) {
  TXiRelationMatiereEleve* t = B->XiRelationMatiereEleve();
  std::vector<uint32_t> LPrecedentes, LEnCours;
  for (uint32_t n : t->ListerRelationsDeLEleve(AEleve))
    (t->Article(n).GenreAnnee == IA_Precedente ? LPrecedentes : LEnCours).push_back(n);
  if (LPrecedentes.empty() && LEnCours.empty()) return;
  IPtr<IServiceRelationMatiereEleve> s = ServiceRecense<IServiceRelationMatiereEleve>(B);
  if (!s) LeverNonRecense(u"IServiceRelationMatiereEleve");
  if (!LPrecedentes.empty()) s->SupprimerTableau(LPrecedentes, OOT_AnnulerSiErreur);
  if (LEnCours.empty()) return;
  if (AReinitialiser) {
    s->ModifierGenreAnneeTableau(LEnCours, IA_Precedente, OOT_AnnulerSiErreur);
    return;
  }
  for (uint32_t n : LEnCours) {
    const TypeRelationMatiereEleve r = t->Article(n);
    uint32_t LCree = 0;
    s->Creer(r.NumeroMatiere, AEleve, r.Ordre, IA_Precedente, r.ModaliteDElection, LCree);
  }
}

// The pupil's own coefficient sets go, a refused one left in place.
void RetirerJeuxDeCoefficients(TBaseXiSco* B, uint32_t AEleve) {
  const std::vector<uint32_t> l =
      ArticlesDontChampVaut(B->XiRelationEleveJeuCoefficient(), u"NumeroEleve", AEleve);
  if (!l.empty())
    ServiceRequis<IServiceRelationEleveJeuCoefficient>(B)->SupprimerTableau(l,
                                                                            OOT_ContinuerSiErreur);
}

// The schooling moves on: no class, no delegate status, no coefficient set.
void TransfererScolarite(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  PasserScolarite(B, a.Numero, ParametreEleve<TDateTime>(a, u"AAnciennePremiereDate"),
                  ParametreEleve<TDateTime>(a, u"AAncienneDerniereDate"));
  PasserChoixDeMatieres(B, a.Numero, ParametreEleve<bool>(a, u"AReinitialiserOptionsEleves"));
  ServiceRequis<IServiceGestionRessourcesDeleve>(B)->EnleverLEleveDeSesClassesEntreLesDates(
      a.Numero, 0, CDateSansFin, false, true);
  ServiceRequis<IServiceEleve>(B)->ChangerStatutDelegue(a.Numero, false, false, 1.0);
  RetirerJeuxDeCoefficients(B, a.Numero);
}

// Every GAEV part of the base is emptied of its pupils (parts already empty
// skipped), then the pupil's memberships are carried over to the new year;
// the parts that could not follow are the call's answer.
void ReconduireAppartenances(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiPartieDeClasse* p = B->XiPartieDeClasse();
  for (uint32_t LPartie : p->GetNumerosArticles()) {
    if (!p->EstPartieGaev(LPartie)) continue;
    TypeTableauNumeros LEleves;
    B->RequetesEleve()->ElevesDePartieDeClasse(LPartie, TypeModeGAEV::mgTous, 0, CDateSansFin,
                                               LEleves);
    if (LEleves.empty()) continue;
    IPtr<IServiceGestionRessourcesDeleve> g = ServiceRequis<IServiceGestionRessourcesDeleve>(B);
    for (uint32_t e : LEleves)
      g->EnleverLEleveDeLaPartieEntreLesDates(e, LPartie, 0, CDateSansFin, false, true);
  }
  const TDateTime F0 = ParametreEleve<TDateTime>(a, u"AAnciennePremiereDate");
  const TDateTime L0 = ParametreEleve<TDateTime>(a, u"AAncienneDerniereDate");
  const TDateTime F1 = B->ParametresAnnee()->GetPremiereDate();
  const TDateTime L1 = B->ParametresAnnee()->GetDerniereDate();
  ParametreEleve<std::vector<TypePartieAvecDates>>(a, u"APartiesEnErreur") =
      AffecterPartiesEleveSurModificationAnnee(B, a.Numero, L0 < F1 || L1 < F0, F0, F1, L0, L1);
}

void TtSurChangementAnneeScolaire(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  auto b = [&](const char16_t* ANom) { return ParametreEleve<bool>(a, ANom); };
  ParametreEleve<std::vector<TypePartieAvecDates>>(a, u"APartiesEnErreur").clear();
  const TypeEleve e = EleveLu(a);
  const TDateTime LAncienneDerniere = ParametreEleve<TDateTime>(a, u"AAncienneDerniereDate");
  const TDateTime L = e.ScolariteActive.DateFinScolarite != 0 ? e.ScolariteActive.DateFinScolarite
                                                              : LAncienneDerniere;
  if (!b(u"AConserverLesEleves") ||
      (b(u"AIgnorerElevesSortisDEtablissement") && e.DateSortieEtablissement > 0 &&
       e.DateSortieEtablissement < L)) {
    ServiceRequis<IServiceEleve>(B)->Supprimer(a.Numero, b(u"ASupprimerResponsablesIsoles"));
    return;
  }
  if (b(u"ATransfererInfosScolariteEleves"))
    TransfererScolarite(a);
  else
    ReconduireAppartenances(a);
  for (const char16_t* LProprietaire :
       {u"IServiceRencontreDirect", u"IServiceModificationRessource", u"IServicePublication",
        u"IServiceLettreEnvoyee"})
    ExecuterEtapeSuppressionEleve(B, a.Numero, LProprietaire);
}

// --- Deletion.

void SupprimerEleveDeclare(TAppelDeclare& a) {
  SupprimerEleve(a.Base, a.Numero, ParametreEleve<bool>(a, u"ASupprimerResponsablesIsoles"));
}

// --- Responsible persons.

void DetacherDeSesResponsablesDeclare(TAppelDeclare& a) {
  DetacherDeSesResponsables(a.Base, a.Numero,
                            ParametreEleve<bool>(a, u"ASupprimerResponsableSiSansEleve"));
}

void DetacherDuResponsableDeclare(TAppelDeclare& a) {
  DetacherDuResponsable(a.Base, a.Numero, ParametreEleve<uint32_t>(a, u"ANumeroResponsable"),
                        ParametreEleve<bool>(a, u"ASupprimerResponsableSiSansEleve"));
}

void DetacherDeSonResponsableLegalDeclare(TAppelDeclare& a) {
  DetacherDeSonResponsableLegal(a.Base, a.Numero,
                                ParametreEleve<uint32_t>(a, u"AIndiceResponsable"),
                                ParametreEleve<bool>(a, u"ASupprimerResponsableSiSansEleve"));
}

// --- Delegates.

void ChangerStatutDelegueEleve(TAppelDeclare& a) {
  ChangerStatutDelegue(a.Base, a.Numero, ParametreEleve<bool>(a, u"AEstDelegue"),
                       ParametreEleve<bool>(a, u"ALaisserDelegueDansAnciensConseils"),
                       ParametreEleve<TDateTime>(a, u"ADateReference"));
}

void EnleverContraintesDelegueEleve(TAppelDeclare& a) {
  EnleverContraintesDelegue(a.Base, a.Numero,
                            ParametreEleve<bool>(a, u"ALaisserDelegueDansAnciensConseils"),
                            ParametreEleve<TDateTime>(a, u"ADateReference"));
}

void ModifierCoordonnees(TAppelDeclare& a) {
  TXiEleve* t = a.Base->XiEleve();
  TCustomXi::VerifierArticleExiste(t, a.Numero, false);
  TypeEleve e = t->Article(a.Numero);
  const uint32_t LNouvelles = ParametreEleve<uint32_t>(a, u"ANumeroCoordonnees");
  ServiceRequis<IServiceCoordonnees>(a.Base)->FaireSurChangement(
      e.NumeroCoordonnees, LNouvelles, ParametreEleve<bool>(a, u"AAvecSuppression"));
  // The deletion of the former record may have detached this pupil already.
  e = t->Article(a.Numero);
  e.NumeroCoordonnees = LNouvelles;
  t->Modifier(a.Numero, e);
}

// --- Setters with a rule of their own.

// A certificate not obtained has no date.
template <Type3Etats TypeAttestationsEleve::*AEtat, TDateTime TypeAttestationsEleve::*ADate>
void SansDateSaufObtenu(TAppelDeclare& a) {
  TypeAttestationsEleve& r = EleveDeLAppel(a).Attestations;
  if (r.*AEtat != TE_Oui) r.*ADate = 0;
}

// Both road-safety certificates from one level, obtained or unknown; their
// dates stay. A level out of range is refused, nothing written.
void ModifierNiveauASSR(TAppelDeclare& a) {
  const auto LNiveau = ParametreEleve<TypeNiveauASSR>(a, u"ANiveauASSR");
  if (LNiveau > ASSR_Tous) throw EArgumentInvalide(Charger(RS_NiveauASSRInvalide));
  TypeEleve e = EleveLu(a);
  e.Attestations.ASSR1 = LNiveau == ASSR_Niveau1 || LNiveau == ASSR_Tous ? TE_Oui : TE_Inconnu;
  e.Attestations.ASSR2 = LNiveau == ASSR_Niveau2 || LNiveau == ASSR_Tous ? TE_Oui : TE_Inconnu;
  a.Base->XiEleve()->Modifier(a.Numero, e);
}

// A field of the previous year written only when its value changes.
template <uint32_t TypeScolaritePrecedente::*AChamp>
void SeulementSiChange(TAppelDeclare& a) {
  if (EleveLu(a).ScolaritePrecedente.*AChamp == EleveDeLAppel(a).ScolaritePrecedente.*AChamp)
    a.Ignorer = true;
}

void SelonCotisationMutuelle(TAppelDeclare& a) {
  TypeEleve& e = EleveDeLAppel(a);
  if (e.CotisationMutuelle != TE_Non) e.NumeroRaisonNonCotisationMutuelle = 0;
}

void SelonRaisonNonCotisation(TAppelDeclare& a) {
  TypeEleve& e = EleveDeLAppel(a);
  if (e.NumeroRaisonNonCotisationMutuelle != 0) e.CotisationMutuelle = TE_Non;
}

// The names are trimmed; the new identity takes in its history.
void RestaurerSelonIdentite(TAppelDeclare& a) {
  TypeEleve& e = EleveDeLAppel(a);
  e.Nom = SansBlancs(e.Nom);
  e.Prenom = SansBlancs(e.Prenom);
  RestaurerDepuisHistorique(a.Base, a.Numero, e.Nom, e.InfoNaissance.Date, e.Prenom);
}

void RognerPrenomsSecondaires(TAppelDeclare& a) {
  TypeEleve& e = EleveDeLAppel(a);
  e.Prenom2 = SansBlancs(e.Prenom2);
  e.Prenom3 = SansBlancs(e.Prenom3);
}

// Only a pupil who sits an exam has the option; for another nothing
// changes.
void ModifierOptionHistoireDesArts(TAppelDeclare& a) {
  TypeEleve e = EleveLu(a);
  if (e.NumeroExamenScolaire == 0) {
    a.Ignorer = true;
    return;
  }
  e.OptionHistoireDesArts = ParametreEleve<bool>(a, u"AOptionHistoireDesArts");
  a.Base->XiEleve()->Modifier(a.Numero, e);
}

// A national division name, when not empty, names a division of the
// national import tables.
void DivisionGEPExistante(TAppelDeclare& a) {
  const UString& LNom = ParametreEleve<UString>(a, u"ANomDivisionGEP");
  if (!LNom.empty() && a.Base->XiDivisionGEP()->ChercherParNom(LNom, false) == 0)
    throw EExceptionArticleInexistant();
}

// The methods of no declared operation.
class TMethodesEleve : public TObjetInterfacable, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TMethodesEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceEleve)
  explicit TMethodesEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  uint32_t CreerAvecService(const UString& ANom, const UString& APrenom, TDateTime ADate) {
    uint32_t n = 0;
    ServiceRequis<IServiceEleve>(B)->Creer(ANom, APrenom, ADate, n);
    return n;
  }
  void CreerDansClasse(const UString& ANom, const UString& APrenom, TDateTime ADateNaissance,
                       uint32_t ANumeroClasse, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerEleveDansClasse(
        B, ANom, APrenom, ADateNaissance, ANumeroClasse,
        [this](auto& n, auto& p, TDateTime d) { return CreerAvecService(n, p, d); });
  }
  void CreerDelegue(const UString& ANom, const UString& APrenom, TDateTime ADateNaissance,
                    uint32_t ANumeroClasse, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerEleveDelegue(
        B, ANom, APrenom, ADateNaissance, ANumeroClasse,
        [this](auto& n, auto& p, TDateTime d) { return CreerAvecService(n, p, d); });
  }

  // No level of its own: the pupils moved before a refusal stay moved,
  // unless the caller's transaction encloses the call.
  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest,
      std::span<const uint32_t> ATableauEtablissements) override {
    std::set<uint32_t> LEleves;
    for (uint32_t e : ATableauEtablissements)
      for (uint32_t n : B->XiEleve()->ListerParDefautEtablissementBase(e)) LEleves.insert(n);
    const std::vector<uint32_t> LTableau(LEleves.begin(), LEleves.end());
    IPtr<IResultat> r = ServiceRequis<IServiceEleve>(B)->ModifierDefautEtablissementBaseTableau(
        LTableau, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
    if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_EleveNonTransfere));
  }

  // Each pupil in a level of its own under the policy; by hand, for the
  // pupils in error it gathers from their single calls.
  IPtr<IResultat> TtTableauSurChangementAnneeScolaire(
      std::span<const uint32_t> ATableauEleves, bool AConserverLesEleves,
      bool ATransfererInfosScolariteEleves, bool AReinitialiserOptionsEleves,
      bool AIgnorerElevesSortisDEtablissement, bool ASupprimerResponsablesIsoles,
      TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate,
      std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur,
      const TypeOptionOperationTableau& AOption) override {
    AElevesEnErreur.clear();
    IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(B);
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), B->XiEleve(), ATableauEleves, AOption,
        [&](uint32_t n) {
          std::vector<TypePartieAvecDates> LParties;
          s->TtSurChangementAnneeScolaire(
              n, AConserverLesEleves, ATransfererInfosScolariteEleves, AReinitialiserOptionsEleves,
              AIgnorerElevesSortisDEtablissement, ASupprimerResponsablesIsoles,
              AAnciennePremiereDate, AAncienneDerniereDate, LParties);
          if (!LParties.empty()) AElevesEnErreur.push_back({n, std::move(LParties)});
        },
        false);
  }

  IPtr<IResultat> SupprimerTous(bool ASupprimerResponsablesIsoles, bool ALaisserDelegues,
                                const TypeOptionOperationTableau& AOption) override {
    return SupprimerTousLesEleves(B, ASupprimerResponsablesIsoles, ALaisserDelegues, AOption);
  }

  // One transaction, no element reported: the first failure undoes all.
  IPtr<IResultat> SupprimerLoginCASTableau(std::span<const uint32_t> ATableauEleves,
                                           const TypeOptionOperationTableau&) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : ATableauEleves) {
      TypeEleve e;
      if (n == 0 || !B->XiEleve()->Lire(n, e) || e.NumeroAuthentifiantCAS == 0) continue;
      ServiceRequis<IServiceAuthentifiant>(B)->Supprimer(e.NumeroAuthentifiantCAS);
    }
    LPortee.Valider();
    return nullptr;
  }

  void AffecterPhoto(uint32_t ANumeroEleve, const TFluxSerialisable*& AStream) override {
    AffecterPhotoEleve(B, ANumeroEleve, AStream);
  }
  void SupprimerPhoto(uint32_t ANumeroEleve) override { SupprimerPhotoEleve(B, ANumeroEleve); }
  IPtr<IResultat> SupprimerPhotoPourTableau(std::span<const uint32_t> ATableauEleves,
                                            const TypeOptionOperationTableau& AOption) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r =
        ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), B->XiEleve(),
                           ATableauEleves, AOption, [&](uint32_t n) {
                             TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
                             ServiceRequis<IServiceEleve>(B)->SupprimerPhoto(n);
                             LElement.Valider();
                           });
    LPortee.Valider();
    return r;
  }

  // A procedure: its result reaches no one, so the historic pupils that
  // failed are journalled by Ident (never by name).
  void ReintegrerLesAnciensEleves(std::span<const uint32_t> ATableauElevesHistoriques,
                                  const TypeOptionOperationTableau& AOption) override {
    TXiEleveHistorique* h = B->XiEleveHistorique();
    std::vector<uint32_t> LPresents;
    for (uint32_t n : ATableauElevesHistoriques)
      if (n != 0 && h->ArticleExiste(n)) LPresents.push_back(n);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r =
        ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(0), h,
                           std::span<const uint32_t>(LPresents), AOption, [&](uint32_t n) {
                             TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
                             const TypeEleveHistorique LAncien = h->Article(n);
                             uint32_t LCree = 0;
                             ServiceRequis<IServiceEleve>(B)->Creer(LAncien.Nom, LAncien.Prenom,
                                                                    LAncien.DateDeNaissance, LCree);
                             LElement.Valider();
                           });
    JournaliserEchecs(r);
    LPortee.Valider();
  }

 private:
  static void JournaliserEchecs(const IPtr<IResultat>& AResultat) {
    auto t = Supports<IResultatOperationTableau>(AResultat);
    if (!t || t->GetNbErreurs() == 0) return;
    std::vector<uint32_t> LEnErreur;
    t->GetNumerosEnErreur(LEnErreur);
    UString LIdents;
    for (uint32_t n : LEnErreur) {
      if (!LIdents.empty()) LIdents += u", ";
      LIdents += U(std::to_string(n));
    }
    if (auto j = GetJournauxEvenements())
      j->AjouterEvenement(u"Base", u"ReintegrerLesAnciensEleves", 1,
                          Charger(RS_ReintegrationEchouee) + u" : " + LIdents, UString());
  }

  TBaseXiSco* B;
};

}  // namespace service_eleve

const TDeclarationService& DeclarationServiceEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_eleve;
  // One row per setter: the field (empty: the method's name after
  // "Modifier"), whether the default article is refused, the hook that
  // completes the record, the array variant and whether it counts.
  struct TSetter {
    const char16_t* Methode;
    const char16_t* Champ = u"";
    bool ControleArticle = false;
    THookDeclare Avant{};
    const char16_t* Tableau = nullptr;
    bool Compte = true;
    THookDeclare Apres{};
  };
  const TSetter KSetters[] = {
      {u"ModifierAppel", u"", false, {}, u"ModifierAppelTableau"},
      {u"ModifierAPER", u"Attestations.APER", true},
      {u"ModifierASSR1", u"Attestations.ASSR1", false,
       &SansDateSaufObtenu<&TypeAttestationsEleve::ASSR1, &TypeAttestationsEleve::DateASSR1>,
       u"ModifierASSR1Tableau"},
      {u"ModifierDateASSR1", u"Attestations.DateASSR1"},
      {u"ModifierASSR2", u"Attestations.ASSR2", false,
       &SansDateSaufObtenu<&TypeAttestationsEleve::ASSR2, &TypeAttestationsEleve::DateASSR2>},
      {u"ModifierDateASSR2", u"Attestations.DateASSR2"},
      {u"ModifierPSC1", u"Attestations.PSC1", false,
       &SansDateSaufObtenu<&TypeAttestationsEleve::PSC1, &TypeAttestationsEleve::DatePSC1>},
      {u"ModifierCivilite", u"NumeroCivilite", false, {}, u"ModifierCiviliteTableau"},
      {u"ModifierDossierMedical", u"NumeroDossierMedical"},
      {u"ModifierEleveGEP", u"NumeroEleveGEP", false, {}, u"ModifierEleveGEPTableau", false},
      {u"ModifierMotifDeSortie",
       u"NumeroMotifDeSortie",
       false,
       {},
       u"ModifierMotifDeSortieTableau"},
      {u"ModifierMutuelle", u"NumeroMutuelle", true},
      {u"ModifierCotisationMutuelle", u"", true, &SelonCotisationMutuelle},
      {u"ModifierRaisonNonCotisationMutuelle", u"NumeroRaisonNonCotisationMutuelle", true,
       &SelonRaisonNonCotisation, u"ModifierRaisonNonCotisationMutuelleTableau"},
      {u"ModifierNom", u"", false, &RestaurerSelonIdentite},
      {u"ModifierPrenom", u"", false, &RestaurerSelonIdentite},
      {u"ModifierDateNaissance", u"InfoNaissance.Date", false, &RestaurerSelonIdentite},
      {u"ModifierNumeroNational"},
      {u"ModifierRedoublant",
       u"ScolariteActive.Redoublant",
       false,
       {},
       u"ModifierRedoublantTableau"},
      {u"ModifierSexe", u"InfoNaissance.Sexe"},
      {u"ModifierEstDelegue"},
      {u"ModifierIdPrv"},
      {u"ModifierIdentSconet"},
      {u"ModifierNumeroChambre", u"", true},
      {u"ModifierDernierEtablissement", u"NumeroDernierEtablissement"},
      {u"ModifierNumeroDefautEtablissementBase",
       u"NumeroDefautEtablissementBase",
       false,
       {},
       u"ModifierDefautEtablissementBaseTableau",
       false},
      {u"ModifierOptionLangueRegionaleA2",
       u"",
       false,
       {},
       u"ModifierOptionLangueRegionaleA2Tableau",
       true,
       &EvaluerOptionLangueRegionale},
      {u"ModifierDateAPER", u"Attestations.DateAPER", true, {}, u"ModifierDateAPERTableau", true},
      {u"ModifierAPS", u"Attestations.APS", true, {}, u"ModifierAPSTableau", true},
      {u"ModifierDateAPS", u"Attestations.DateAPS", true, {}, u"ModifierDateAPSTableau", true},
      {u"ModifierDatePSC1", u"Attestations.DatePSC1", false, {}, u"ModifierDatePSC1Tableau", true},
      {u"ModifierNomClasseScolaritePrecedente",
       u"ScolaritePrecedente.NomClasse",
       false,
       {},
       u"ModifierNomClasseScolaritePrecedenteTableau",
       true},
      {u"ModifierEtablissementAnneePrecedente", u"ScolaritePrecedente.NumeroEtablissement", false,
       &SeulementSiChange<&TypeScolaritePrecedente::NumeroEtablissement>,
       u"ModifierEtablissementAnneePrecedenteTableau", true},
      {u"ModifierMEFScolariteActive", u"ScolariteActive.NumeroMEF", false, {}, nullptr, true},
      {u"ModifierMEFScolaritePrecedente", u"ScolaritePrecedente.NumeroMEF", false,
       &SeulementSiChange<&TypeScolaritePrecedente::NumeroMEF>, nullptr, true},
      {u"ModifierCompagnieAssurance",
       u"NumeroCompagnieAssurance",
       true,
       {},
       u"ModifierCompagnieAssuranceTableau",
       true},
      {u"ModifierPoliceAssurance", u"PoliceAssurance", true, {}, nullptr, true},
      {u"ModifierPaysNationalite", u"InfoNaissance.NumeroPaysNat", false, {}, nullptr, true},
      {u"ModifierNumeroDansEtablissement", u"NumeroDansEtablissement", false, {}, nullptr, true},
      {u"ModifierPaysNaissance", u"InfoNaissance.NumeroPaysNaissance", false, {}, nullptr, true},
      {u"ModifierProvenance", u"NumeroProvenance", false, {}, nullptr, true},
      {u"ModifierRegimeSortie", u"ScolariteActive.NumeroRegimeSortie", false, {}, nullptr, true},
      {u"ModifierRencontresSepareesDesResponsables",
       u"Attestations.RencontresSepareesDesResponsables",
       false,
       {},
       u"ModifierRencontresSepareesDesResponsablesTableau",
       false},
      {u"ModifierStatutEleveScolariteActive",
       u"ScolariteActive.NumeroStatutEleve",
       false,
       {},
       nullptr,
       true},
      {u"ModifierStatutEleveScolaritePrecedente",
       u"ScolaritePrecedente.NumeroStatutEleve",
       false,
       {},
       nullptr,
       true},
      {u"ModifierVilleNaissance", u"InfoNaissance.NumeroVilleNaissance", false, {}, nullptr, true},
      {u"ModifierAdhesionTransport",
       u"AdhesionTransport",
       false,
       {},
       u"ModifierAdhesionTransportTableau",
       true},
      {u"ModifierDateDebutScolariteActive",
       u"ScolariteActive.DateDebutScolarite",
       false,
       {},
       u"ModifierDateDebutScolariteActiveTableau",
       false},
      {u"ModifierDateFinScolariteActive",
       u"ScolariteActive.DateFinScolarite",
       false,
       {},
       u"ModifierDateFinScolariteActiveTableau",
       false},
      {u"ModifierDateDebutScolaritePrecedente",
       u"ScolaritePrecedente.DateDebutScolarite",
       false,
       {},
       u"ModifierDateDebutScolaritePrecedenteTableau",
       false},
      {u"ModifierDateFinScolaritePrecedente",
       u"ScolaritePrecedente.DateFinScolarite",
       false,
       {},
       u"ModifierDateFinScolaritePrecedenteTableau",
       false},
      {u"ModifierDortoir", u"Dortoir", true, {}, nullptr, true},
      {u"ModifierPrenom2", u"", false, &RognerPrenomsSecondaires},
      {u"ModifierPrenom3", u"", false, &RognerPrenomsSecondaires},
      {u"ModifierIdentifiantSelf", u"IdentifiantSelf", true, {}, nullptr, true},
  };
  static const TDeclarationService d = [&] {
    TDeclarationService r{
        .Nom = u"TServiceEleve",
        .Interface = IServiceEleve::IID,
        .Table = &Eleves,
        .Operations =
            {{.Methode = u"Creer",
              .Genre = Creation,
              .ChampsDesParametres = {{u"ADateNaissance", u"InfoNaissance.Date"}},
              .Avant = &AvantCreer,
              .Apres = &ApresCreer},
             {.Methode = u"ModifierSurModele",
              .Genre = Modification,
              .Remplacer = &ModifierSurModele},
             {.Methode = u"CreerSurModeleAvecCoordonnees",
              .Genre = CreationSurModele,
              .ParametresHorsChamps = {u"ACoordonnees"},
              .Avant = &AvantCreerSurModeleAvecCoordonnees,
              .Apres = &ApresCreerSurModeleAvecCoordonnees},
             {.Methode = u"ModifierSurModeleAvecCoordonnees",
              .Genre = Modification,
              .Remplacer = &ModifierSurModeleAvecCoordonnees},
             {.Methode = u"ModifierSurModeleAvecCoordonneesEtAuthentifiants",
              .Genre = Modification,
              .Remplacer = &ModifierSurModeleAvecCoordonneesEtAuthentifiants},
             {.Methode = u"ModifierNiveauASSR",
              .Genre = Modification,
              .Remplacer = &ModifierNiveauASSR},
             {.Methode = u"ModifierNiveauASSRTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierNiveauASSR},
             {.Methode = u"ImposerIdPrv", .Genre = Modification, .Remplacer = &ImposerIdPrv},
             {.Methode = u"ReserverIdPrvSiNonAttribue",
              .Genre = Modification,
              .Remplacer = &ReserverIdPrvSiNonAttribue},
             {.Methode = u"ModifierCoordonnees",
              .Genre = Modification,
              .Remplacer = &ModifierCoordonnees},
             {.Methode = u"AffecterAuthentifiantInitialDeGenre",
              .Genre = Modification,
              .Remplacer = &AffecterAuthentifiantInitialDeGenre},
             {.Methode = u"ModifierRegimeQuotidien",
              .Genre = Modification,
              .Remplacer = &ModifierRegimeQuotidien},
             {.Methode = u"ModifierRegimeQuotidienTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierRegimeQuotidien},
             {.Methode = u"ModifierRepasDuJour",
              .Genre = Modification,
              .Remplacer = &ModifierRepasDuJour},
             {.Methode = u"ModifierRepasDuJourTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierRepasDuJour},
             {.Methode = u"ModifierRegimeHebdomadaire",
              .Genre = Modification,
              .Remplacer = &ModifierRegimeHebdomadaire},
             {.Methode = u"ModifierRegimeEleve",
              .Genre = Modification,
              .Remplacer = &ModifierRegimeEleve},
             {.Methode = u"ModifierRegimeTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierRegimeEleve},
             {.Methode = u"ModifierRepasMidiTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierRepasDeLaSemaine<RepasMidi>},
             {.Methode = u"ModifierRepasSoirTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierRepasDeLaSemaine<RepasSoir>},
             {.Methode = u"ModifierOptionHistoireDesArts",
              .Genre = Modification,
              .Remplacer = &ModifierOptionHistoireDesArts},
             {.Methode = u"ModifierOptionHistoireDesArtsTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierOptionHistoireDesArts},
             {.Methode = u"ModifierNumerosBourses",
              .Genre = Modification,
              .Remplacer = &ModifierNumerosBourses},
             {.Methode = u"Supprimer",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &SupprimerEleveDeclare},
             {.Methode = u"DetacherDeSesResponsables",
              .Genre = Modification,
              .Remplacer = &DetacherDeSesResponsablesDeclare},
             {.Methode = u"DetacherDuResponsable",
              .Genre = Modification,
              .ControlerParDefaut = false,
              .Remplacer = &DetacherDuResponsableDeclare},
             {.Methode = u"DetacherDeSonResponsableLegal",
              .Genre = Modification,
              .Remplacer = &DetacherDeSonResponsableLegalDeclare},
             {.Methode = u"DetacherDeSonResponsableLegalTableau",
              .Genre = Modification,
              .Tableau = true,
              .SansSucces = true,
              .Remplacer = &DetacherDeSonResponsableLegalDeclare},
             {.Methode = u"ChangerStatutDelegue",
              .Genre = Modification,
              .Remplacer = &ChangerStatutDelegueEleve},
             {.Methode = u"ChangerStatutDelegueTableau",
              .Genre = Modification,
              .Tableau = true,
              .SansSucces = true,
              .Remplacer = &ChangerStatutDelegueEleve},
             {.Methode = u"EnleverContraintesDelegue",
              .Genre = Modification,
              .Remplacer = &EnleverContraintesDelegueEleve},
             {.Methode = u"ModifierLogin", .Genre = Modification, .Remplacer = &ModifierLogin},
             {.Methode = u"ModifierLoginENT",
              .Genre = Modification,
              .Remplacer = &ModifierLoginENT},
             {.Methode = u"ModifierLoginENTTableau",
              .Genre = Modification,
              .Tableau = true,
              .Remplacer = &ModifierLoginENTAleatoire},
             {.Methode = u"ModifierLoginCAS",
              .Genre = Modification,
              .Remplacer = &ModifierLoginCAS},
             {.Methode = u"ModifierAuthentifiantIManuel",
              .Genre = Modification,
              .Remplacer = &ModifierAuthentifiantIManuel},
             {.Methode = u"ModifierAuthentifiantImportENT",
              .Genre = Modification,
              .Remplacer = &ModifierAuthentifiantImportENT},
             {.Methode = u"ModifierMotDePasse",
              .Genre = Modification,
              .Remplacer = &ModifierMotDePasse}},
        .Liens =
            {// The whole records of the operations written by hooks.
             {.Methode = u"ModifierSurModele",
              .Parametre = u"AEleve",
              .Table = &Eleves,
              .Enregistrement = true},
             {.Methode = u"ModifierSurModeleAvecCoordonnees",
              .Parametre = u"AEleve",
              .Table = &Eleves,
              .Enregistrement = true},
             {.Methode = u"ModifierSurModeleAvecCoordonnees",
              .Parametre = u"ACoordonnees",
              .Table = &CoordonneesEleve,
              .Enregistrement = true},
             {.Methode = u"CreerSurModeleAvecCoordonnees",
              .Parametre = u"ACoordonnees",
              .Table = &CoordonneesEleve,
              .Enregistrement = true},
             {.Methode = u"ModifierSurModeleAvecCoordonneesEtAuthentifiants",
              .Parametre = u"AEleve",
              .Table = &Eleves,
              .Enregistrement = true},
             {.Methode = u"ModifierSurModeleAvecCoordonneesEtAuthentifiants",
              .Parametre = u"ACoordonnees",
              .Table = &CoordonneesEleve,
              .Enregistrement = true},
             {.Methode = u"ReintegrerLesAnciensEleves",
              .Parametre = u"ATableauElevesHistoriques.Elements",
              .Table = &ElevesHistoriques},
             {.Methode = u"CreerDansClasse", .Parametre = u"ANumeroClasse", .Table = &ClassesEleve},
             {.Methode = u"CreerDelegue", .Parametre = u"ANumeroClasse", .Table = &ClassesEleve},
             {.Methode = u"ModifierCoordonnees",
              .Parametre = u"ANumeroCoordonnees",
              .Table = &CoordonneesEleve,
              .Controle = TypeControleLien::ZeroOuExistant},
             {.Methode = u"ModifierDernierEtablissement",
              .Parametre = u"ANumeroEtablissement",
              .Table = &Etablissements,
              .Controle = TypeControleLien::ZeroOuExistant},
             {.Methode = u"ModifierDossierMedical",
              .Parametre = u"ANumeroDossierMedical",
              .Table = &DossiersMedicaux,
              .Controle = TypeControleLien::ZeroOuExistant},
             {.Methode = u"ModifierEleveGEP",
              .Parametre = u"ANumeroEleveGEP",
              .Table = &ElevesGEP,
              .Controle = TypeControleLien::ZeroOuExistant},
             {.Methode = u"ModifierEleveGEPTableau",
              .Parametre = u"ANumeroEleveGEP",
              .Table = &ElevesGEP},
             {.Methode = u"ModifierMotifDeSortie",
              .Parametre = u"ANumeroMotifDeSortie",
              .Table = &TableSco<&TBaseXiSco::XiMotifDeSortie>,
              .Controle = TypeControleLien::ZeroOuExistant},
             {.Methode = u"ModifierMotifDeSortieTableau",
              .Parametre = u"ANumeroMotifDeSortie",
              .Table = &TableSco<&TBaseXiSco::XiMotifDeSortie>},
             {.Methode = u"ModifierCivilite", .Parametre = u"ANumeroCivilite", .Table = &Civilites},
             {.Methode = u"ModifierCiviliteTableau",
              .Parametre = u"ANumeroCivilite",
              .Table = &Civilites}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return Nouveau<TMethodesEleve>(b);
        },
    };
    r.Operations.push_back(
        {.Methode = u"ModifierEmail", .Genre = Modification, .Remplacer = &ModifierEmailEleve});
    for (const TSetterCoordonnees& s : SettersCoordonnees()) {
      THookDeclare h = [&s](TAppelDeclare& a) { ModifierCoordonneesEleve(a, s); };
      r.Operations.push_back({.Methode = s.Methode, .Genre = Modification, .Remplacer = h});
      if (s.Tableau)
        r.Operations.push_back({.Methode = s.Tableau,
                                .Genre = Modification,
                                .Tableau = true,
                                .SansSucces = !s.Compte,
                                .Remplacer = h});
    }
    // Whole login records.
    for (const char16_t* p : {u"AAuthentifiant", u"AAuthentifiantCAS", u"AAuthentifiantENT"})
      r.Liens.push_back({.Methode = u"ModifierSurModeleAvecCoordonneesEtAuthentifiants",
                         .Parametre = p,
                         .Table = &AuthentifiantsEleve,
                         .Enregistrement = true});
    r.Liens.push_back({.Methode = u"ModifierAuthentifiantImportENT",
                       .Parametre = u"AAuthentifiantImportENT",
                       .Table = &AuthentifiantsEleve,
                       .Enregistrement = true});
    // The parts that could not follow the year change, and their pupils.
    auto PartiesDeClasse = &TableSco<&TBaseXiSco::XiPartieDeClasse>;
    r.Liens.push_back({.Methode = u"TtSurChangementAnneeScolaire",
                       .Parametre = u"APartiesEnErreur.Elements.NumeroPartie",
                       .Table = PartiesDeClasse});
    r.Liens.push_back({.Methode = u"TtTableauSurChangementAnneeScolaire",
                       .Parametre = u"AElevesEnErreur.Elements.NumeroEleve",
                       .Table = &Eleves});
    r.Liens.push_back({.Methode = u"TtTableauSurChangementAnneeScolaire",
                       .Parametre = u"AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie",
                       .Table = PartiesDeClasse});
    for (const char16_t* p :
         {u"ATableauBoursesAAjouter.Elements", u"ATableauBoursesAEnlever.Elements"})
      r.Liens.push_back(
          {.Methode = u"ModifierNumerosBourses", .Parametre = p, .Table = &BoursesEleve});
    for (const char16_t* m : {u"ModifierRegimeEleve", u"ModifierRegimeTableau"})
      r.Liens.push_back({.Methode = m,
                         .Parametre = u"ANumeroRegimeEleve",
                         .Table = &RegimesEleve,
                         .Controle = TypeControleLien::ZeroOuExistant});
    // A town or country, or none.
    r.Liens.push_back({.Methode = u"ModifierVille",
                       .Parametre = u"ANumeroVille",
                       .Table = &VillesEleve,
                       .Controle = TypeControleLien::ZeroOuExistant});
    for (const char16_t* m :
         {u"ModifierNumeroDefautEtablissementBase", u"ModifierDefautEtablissementBaseTableau"})
      r.Liens.push_back({.Methode = m,
                         .Parametre = u"ANumeroEtablissementBase",
                         .Table = &EtablissementsBase,
                         .Controle = TypeControleLien::ZeroOuExistant});
    for (const char16_t* m : {u"ModifierPays", u"ModifierPaysTableau"})
      r.Liens.push_back({.Methode = m,
                         .Parametre = u"ANumeroPays",
                         .Table = &PaysEleve,
                         .Controle = TypeControleLien::ZeroOuExistant});
    // Array forms whose single setter the interface does not carry.
    const TSetter KTableauxSeuls[] = {
        {u"ModifierMEFScolariteActiveTableau", u"ScolariteActive.NumeroMEF"},
        {u"ModifierMEFScolaritePrecedenteTableau", u"ScolaritePrecedente.NumeroMEF", false,
         &SeulementSiChange<&TypeScolaritePrecedente::NumeroMEF>},
        {u"ModifierPaysNationaliteTableau",
         u"InfoNaissance.NumeroPaysNat",
         false,
         {},
         nullptr,
         false},
        {u"ModifierPaysNaissanceTableau", u"InfoNaissance.NumeroPaysNaissance"},
        {u"ModifierVilleNaissanceTableau", u"InfoNaissance.NumeroVilleNaissance"},
        {u"ModifierNomDivisionGEPTableau", u"NomDivisionGEP", false, &DivisionGEPExistante, nullptr,
         false},
        {u"ModifierProvenanceTableau", u"NumeroProvenance"},
        {u"ModifierStatutEleveScolariteActiveTableau", u"ScolariteActive.NumeroStatutEleve"},
        {u"ModifierStatutEleveScolaritePrecedenteTableau",
         u"ScolaritePrecedente.NumeroStatutEleve"},
        {u"ModifierRegimeSortieTableau",
         u"ScolariteActive.NumeroRegimeSortie",
         false,
         {},
         nullptr,
         false},
    };
    for (const TSetter& s : KTableauxSeuls)
      r.Operations.push_back({.Methode = s.Methode,
                              .Genre = Modification,
                              .Champ = s.Champ,
                              .Tableau = true,
                              .SansSucces = !s.Compte,
                              .ControlerParDefaut = false,
                              .Avant = s.Avant});
    for (const char16_t* m :
         {u"ModifierMEFScolariteActiveTableau", u"ModifierMEFScolaritePrecedenteTableau"})
      r.Liens.push_back({.Methode = m,
                         .Parametre = u"ANumeroMEF",
                         .Table = &MEFEleve,
                         .Controle = TypeControleLien::ZeroOuExistant});
    for (const char16_t* m : {u"ModifierPaysNationaliteTableau", u"ModifierPaysNaissanceTableau"})
      r.Liens.push_back({.Methode = m,
                         .Parametre = u"ANumeroPays",
                         .Table = &PaysEleve,
                         .Controle = TypeControleLien::ZeroOuExistant});
    // The reference lists' entries, or none (the table accepts a pupil
    // without exit regime while the base has no standard one).
    const struct {
      const char16_t* Methode;
      const char16_t* Parametre;
      TXiClientServeur_* (*Table)(TBaseXiSco*);
    } KListes[] = {
        {u"ModifierProvenanceTableau", u"ANumeroProvenance", &TableSco<&TBaseXiSco::XiProvenance>},
        {u"ModifierRaisonNonCotisationMutuelleTableau", u"ANumeroRaisonNonCotisationMutuelle",
         &TableSco<&TBaseXiSco::XiRaisonNonCotisationMutuelle>},
        {u"ModifierStatutEleveScolariteActiveTableau", u"ANumeroStatutEleve",
         &TableSco<&TBaseXiSco::XiStatutEleve>},
        {u"ModifierStatutEleveScolaritePrecedenteTableau", u"ANumeroStatutEleve",
         &TableSco<&TBaseXiSco::XiStatutEleve>},
        {u"ModifierRegimeSortieTableau", u"ANumeroRegimeSortie",
         &TableSco<&TBaseXiSco::XiRegimeSortie>},
        {u"ModifierEtablissementAnneePrecedente", u"ANumeroEtablissement", &Etablissements},
        {u"ModifierEtablissementAnneePrecedenteTableau", u"ANumeroEtablissement", &Etablissements},
        {u"ModifierMEFScolariteActive", u"ANumeroMEF", &MEFEleve},
        {u"ModifierMEFScolaritePrecedente", u"ANumeroMEF", &MEFEleve},
        {u"ModifierPaysNationalite", u"ANumeroPays", &PaysEleve},
        {u"ModifierPaysNaissance", u"ANumeroPays", &PaysEleve},
        {u"ModifierProvenance", u"ANumeroProvenance", &TableSco<&TBaseXiSco::XiProvenance>},
        {u"ModifierRegimeSortie", u"ANumeroRegimeSortie", &TableSco<&TBaseXiSco::XiRegimeSortie>},
        {u"ModifierStatutEleveScolariteActive", u"ANumeroStatutEleve",
         &TableSco<&TBaseXiSco::XiStatutEleve>},
        {u"ModifierStatutEleveScolaritePrecedente", u"ANumeroStatutEleve",
         &TableSco<&TBaseXiSco::XiStatutEleve>},
        {u"ModifierVilleNaissance", u"ANumeroVille", &VillesEleve},
    };
    for (const auto& l : KListes)
      r.Liens.push_back({.Methode = l.Methode,
                         .Parametre = l.Parametre,
                         .Table = l.Table,
                         .Controle = TypeControleLien::ZeroOuExistant});
    // A remote caller names the person by its Ident; no check, since a person
    // not linked to the pupil does nothing.
    r.Liens.push_back({.Methode = u"DetacherDuResponsable",
                       .Parametre = u"ANumeroResponsable",
                       .Table = &TableSco<&TBaseXiSco::XiResponsable>});
    r.Liens.push_back({.Methode = u"ModifierVilleNaissanceTableau",
                       .Parametre = u"ANumeroVille",
                       .Table = &VillesEleve,
                       .Controle = TypeControleLien::ZeroOuExistant});
    for (const TSetter& s : KSetters) {
      r.Operations.push_back({.Methode = s.Methode,
                              .Genre = Modification,
                              .Champ = s.Champ,
                              .ControlerParDefaut = s.ControleArticle,
                              .Avant = s.Avant,
                              .Apres = s.Apres});
      if (s.Tableau)
        r.Operations.push_back({.Methode = s.Tableau,
                                .Genre = Modification,
                                .Champ = s.Champ,
                                .Tableau = true,
                                .SansSucces = !s.Compte,
                                .ControlerParDefaut = s.ControleArticle,
                                .Avant = s.Avant,
                                .Apres = s.Apres});
    }
    // The setters that reach the exam record, the meta-subjects and the
    // report book, each with its array form (counted).
    const struct {
      const char16_t* Methode;
      const char16_t* Tableau;
      THookDeclare Hook;
    } KSettersLies[] = {
        {u"ModifierExamenScolaire", u"ModifierExamenScolaireTableau", &ModifierExamenScolaire},
        {u"ModifierEvaluationA2LangueRegionale", u"ModifierEvaluationA2LangueRegionaleTableau",
         &ModifierEvaluationA2LangueRegionale},
        {u"ModifierAvisChefDEtablissement", u"ModifierAvisChefDEtablissementTableau",
         &ModifierAvisChefDEtablissement},
        {u"ModifierNumeroFiliere", u"ModifierNumeroFiliereTableau", &ModifierNumeroFiliere},
        {u"ModifierDateEntreeEtablissement", u"ModifierDateEntreeEtablissementTableau",
         &ModifierDateEntreeEtablissement},
        {u"ModifierDateSortieEtablissement", u"ModifierDateSortieEtablissementTableau",
         &ModifierDateSortieEtablissement},
    };
    for (const auto& s : KSettersLies) {
      r.Operations.push_back({.Methode = s.Methode, .Genre = Modification, .Remplacer = s.Hook});
      r.Operations.push_back(
          {.Methode = s.Tableau, .Genre = Modification, .Tableau = true, .Remplacer = s.Hook});
    }
    r.Operations.push_back({.Methode = u"TtSurEntreeEtablissement",
                            .Genre = Modification,
                            .Remplacer = &TtSurEntreeEtablissement});
    r.Operations.push_back({.Methode = u"TtSurChangementAnneeScolaire",
                            .Genre = Modification,
                            .Remplacer = &TtSurChangementAnneeScolaire});
    r.Operations.push_back({.Methode = u"TtSurSortieEtablissement",
                            .Genre = Modification,
                            .Remplacer = &TtSurSortieEtablissement});
    // An exam, a course of study, an opinion, or none.
    const struct {
      const char16_t* Parametre;
      TXiClientServeur_* (*Table)(TBaseXiSco*);
      std::initializer_list<const char16_t*> Methodes;
    } KLiensLies[] = {
        {u"ANumeroExamenScolaire",
         &TableSco<&TBaseXiSco::XiExamenScolaire>,
         {u"ModifierExamenScolaire", u"ModifierExamenScolaireTableau"}},
        {u"ANumeroFiliere",
         &TableSco<&TBaseXiSco::XiFiliere>,
         {u"ModifierNumeroFiliere", u"ModifierNumeroFiliereTableau"}},
        {u"ANumeroAvisChefDEtablissement",
         &TableSco<&TBaseXiSco::XiAvisChefDEtablissement>,
         {u"ModifierAvisChefDEtablissement", u"ModifierAvisChefDEtablissementTableau"}},
    };
    for (const auto& l : KLiensLies)
      for (const char16_t* m : l.Methodes)
        r.Liens.push_back({.Methode = m,
                           .Parametre = l.Parametre,
                           .Table = l.Table,
                           .Controle = TypeControleLien::ZeroOuExistant});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEleve);

}  // namespace tessaron
