// The stored forms of the teachers (current and older layouts, their
// post-read actions and reserved teachers) and of the teachers' constraints
// (FormesScoProfesseurs.h).
#include "school/forms/people/FormesScoProfesseurs.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/BaseXiUTI.h"
#include "database/NetXi.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoClassesCoursOutils.h"
#include "school/forms/structure/FormesScoMatieres.h"
#include "school/forms/structure/FormesScoMatieresProfesseursOutils.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/model/people/TableSco_ContraintesProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MP_EchecEtablissementVS,
                  u"Erreur à la récupération de l'établissement VS du professeur No %s");
TS_RESOURCESTRING(RS_MP_EchecDisciplineProfesseur,
                  u"Erreur à la récupération de la discipline du professeur No %s");
TS_RESOURCESTRING(RS_MP_NombreDOccurencesHorsLimites,
                  u"NombreDOccurences : valeur hors limites %d");
TS_RESOURCESTRING(RS_MP_ServiceAbsent, u"Service non recensé %s");

namespace {

// The service, or the error of its absence.
template <class I>
IPtr<I> ServiceRequisMP(const TBaseXi* ABase) {
  IPtr<I> s = ServiceRecense<I>(ABase);
  if (!s) throw Exception(Format(RS_MP_ServiceAbsent, {I::IID.VersTexte()}));
  return s;
}

UString NombreMP(uint32_t ANombre) {
  return DepuisUtf8(std::to_string(ANombre));
}

}  // namespace

// --- Teachers.

void ReferencesProfesseur(const TInfoType* ANet, std::vector<TReferenceStockee>& r) {
  struct TRef {
    const char16_t* Ident;
    const char16_t* Numero;
    const TClasse& Cible;
    bool Obligatoire;
  };
  const TRef KRefs[] = {
      {u"IdentCivilite", u"NumeroCivilite", TXiCivilite::ClasseStatique(), false},
      {u"IdentStatut", u"NumeroStatut", TXiStatut::ClasseStatique(), true},
      {u"IdentSallePreferentielle", u"NumeroSallePreferentielle", TXiSalle::ClasseStatique(),
       false},
      {u"IdentVilleNaissance", u"NumeroVilleNaissance", TXiVille::ClasseStatique(), false},
      {u"IdentInspecteur", u"NumeroInspecteur", TXiInspecteurPedagogique::ClasseStatique(), false},
      {u"IdentAutorisation", u"NumeroAutorisation", TXiAutorisationProfesseur::ClasseStatique(),
       true},
      {u"IdentContraintes", u"NumeroContraintes", TXiContraintesProfesseur::ClasseStatique(), true},
      {u"IdentCoordonnees", u"NumeroCoordonnees", TXiCoordonnees::ClasseStatique(), false},
      {u"IdentVoviVev", u"NumeroVoviVev", TXiVoviVev::ClasseStatique(), false},
      {u"IdentAuthentifiant", u"NumeroAuthentifiant", TXiAuthentifiant::ClasseStatique(), true},
      {u"IdentAuthentifiantENT", u"NumeroAuthentifiantENT", TXiAuthentifiant::ClasseStatique(),
       true},
      {u"IdentAuthentifiantTulvanex", u"NumeroAuthentifiantTulvanex",
       TXiAuthentifiant::ClasseStatique(), true},
      {u"IdentAuthentifiantCAS", u"NumeroAuthentifiantCAS", TXiAuthentifiant::ClasseStatique(),
       false},
      {u"IdentAuthentifiantIManuel", u"NumeroAuthentifiantIManuel",
       TXiAuthentifiant::ClasseStatique(), false},
      {u"IdentAuthentifiantImportENT", u"NumeroAuthentifiantImportENT",
       TXiAuthentifiant::ClasseStatique(), false},
      {u"IdentGrade", u"NumeroGrade", TXiGrade::ClasseStatique(), false},
      {u"IdentModaliteAffectation", u"NumeroModaliteAffectation",
       TXiModaliteAffectation::ClasseStatique(), false},
      {u"IdentModaliteService", u"NumeroModaliteService", TXiModaliteService::ClasseStatique(),
       false},
      {u"IdentFonctionProf", u"NumeroFonctionProf", TXiFonctionProf::ClasseStatique(), false},
      {u"IdentNatureSupport", u"NumeroNatureSupport", TXiNatureSupport::ClasseStatique(), false},
      {u"IdentDisciplineRecrut", u"NumeroDisciplineRecrut", TXiDiscipline::ClasseStatique(), false},
      {u"IdentFichierExternePhoto", u"NumeroFichierExternePhoto",
       TXiFichierExterne::ClasseStatique(), false},
  };
  for (const TRef& x : KRefs) {
    bool LPresent = false;
    for (const auto& c : ANet->Champs) LPresent = LPresent || c.Nom == x.Ident;
    if (LPresent)
      r.push_back({.ChampIdent = x.Ident,
                   .ChampNumero = x.Numero,
                   .Cible = &x.Cible,
                   .Obligatoire = x.Obligatoire});
  }
}

void LireMatierePref(TNetXiSco& AForme, uint32_t AIdent, TypeProfesseur& m, IPtr<IErreur>& e) {
  TXiMatiere* LMatieres = AForme.BaseXiSco() ? AForme.BaseXiSco()->XiMatiere() : nullptr;
  m.NumeroMatierePref = TraduireIdentEnNumero(LMatieres, AIdent, true, AForme.GetTable(), e, true,
                                              LMatieres ? LMatieres->NumeroMatiereVide() : 0);
}

namespace {

// The stored count as the memory Integer; above its range: the error, and
// the field keeps its value.
void LireNombreDOccurencesMP(TNetXi& AForme, uint32_t ANombre, TypeProfesseur& m,
                             IPtr<IErreur>& e) {
  if (ANombre > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
    AForme.ErreurConversionLecture(
        e, Format(RS_MP_NombreDOccurencesHorsLimites, {static_cast<int64_t>(ANombre)}));
  else
    m.NombreDOccurences = static_cast<int32_t>(ANombre);
}

// The town named ALieu: found, or created in the department of the empty
// code; none for an empty name or when it cannot be created.
uint32_t VilleDeLieuNaissanceMP(TBaseXiSco* ABase, const UString& ALieu) {
  if (ALieu.empty() || !ABase || !ABase->XiVille()) return 0;
  TXiVille* v = ABase->XiVille();
  for (int32_t i = 1; i <= v->NbArticles(); ++i) {
    const uint32_t n = v->NumeroDeRang(i);
    if (v->GetLibelle(n) == ALieu) return n;
  }
  try {
    IPtr<IServiceVille> s = GetServiceVille(ABase);
    if (!s) return 0;
    const uint32_t LDepartement =
        ABase->XiDepartement() ? ABase->XiDepartement()->TrouverParCode(u"") : 0;
    uint32_t n = 0;
    s->Creer(ALieu, LDepartement, n);
    return v->ArticleExiste(n) ? n : 0;
  } catch (const Exception&) {
    return 0;
  }
}

}  // namespace

void TNetProfesseur::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesProfesseur(InfoType<TypeNetProfesseur>(), r);
}

void TNetProfesseur::ApresConversionDepuisNet(const TypeNetProfesseur& s, TypeProfesseur& m,
                                              IPtr<IErreur>& e, int32_t) {
  LireNombreDOccurencesMP(*this, s.NombreDOccurences, m, e);
  LireMatierePref(*this, s.IdentMatierePref, m, e);
}

void TNetProfesseur::ApresConversionVersNet(const TypeProfesseur& m, TypeNetProfesseur& s,
                                            IPtr<IErreur>& e, uint32_t, int32_t) {
  s.NombreDOccurences = static_cast<uint32_t>(m.NombreDOccurences);
  s.IdentDiscipline = 0;
  s.IdentMatierePref = TraduireNumeroEnIdent(BaseXiSco() ? BaseXiSco()->XiMatiere() : nullptr,
                                             m.NumeroMatierePref, true, GetTable(), e);
}

template <class TNet>
void TNetProfesseurAncien<TNet>::CreerActions(TNetXi& AForme, TBaseXi* ABase) {
  if constexpr (requires(const TNet& s) { s.IdentEtablissementVS; }) {
    auto a = std::make_unique<TActionPLAConversionEtablissementVS>(ABase);
    FActionVS = a.get();
    AForme.AjouterActionPostLecture(std::move(a));
  }
  auto d = std::make_unique<TActionPLACreationRelationProfesseurDiscipline>(ABase);
  FActionDiscipline = d.get();
  AForme.AjouterActionPostLecture(std::move(d));
}

template <class TNet>
void TNetProfesseurAncien<TNet>::ApresConversionDepuisNet(const TNet& s, TypeProfesseur& m,
                                                          IPtr<IErreur>& e, int32_t) {
  LireNombreDOccurencesMP(*this, s.NombreDOccurences, m, e);
  LireMatierePref(*this, s.IdentMatierePref, m, e);
  m.OrigineCreation = OrigineProfesseurAvant24(s.Nom, Pays);
  if constexpr (requires { s.LieuNaissance; })
    m.NumeroVilleNaissance = VilleDeLieuNaissanceMP(this->BaseXiSco(), s.LieuNaissance);
  if constexpr (requires { s.IdentEtablissementVS; })
    if (FActionVS) FActionVS->SetInfos(s.IdentEtablissementVS);
  if (FActionDiscipline) FActionDiscipline->SetInfos(s.IdentDiscipline, s.QuotiteService);
}

template class TNetProfesseurAncien<TypeNetProfesseurAvant2400>;
template class TNetProfesseurAncien<TypeNetProfesseurAvant23>;
template class TNetProfesseurAncien<TypeNetProfesseurAvant22>;
template class TNetProfesseurAncien<TypeNetProfesseurAvant21>;

void TActionPLAConversionEtablissementVS::Init() {
  TActionPostLectureArticleSco::Init();
  FIdentEtablissementVS = 0;
}

void TActionPLAConversionEtablissementVS::SetInfos(uint32_t AIdentEtablissementVS) {
  FIdentEtablissementVS = AIdentEtablissementVS;
  Activer();
}

void TActionPLAConversionEtablissementVS::Executer(uint32_t ANumero, IPtr<IErreur>& AErreur) {
  try {
    const uint32_t LEtablissement =
        TraduireIdentEnNumero(FBaseXiSco->XiEtablissement(), FIdentEtablissementVS, false,
                              FBaseXiSco->XiProfesseur(), AErreur);
    if (LEtablissement == 0) return;
    uint32_t LCree = 0;
    ServiceRequisMP<IServiceRelationProfesseurEtablissementVS>(FBaseXiSco)
        ->Creer(ANumero, LEtablissement, LCree);
  } catch (const Exception&) {
    AErreur = Nouveau<TErreur>(Format(RS_MP_EchecEtablissementVS, {NombreMP(ANumero)}));
  }
}

void TActionPLACreationRelationProfesseurDiscipline::Init() {
  TActionPostLectureArticleSco::Init();
  FIdentDiscipline = 0;
  const TParametresRessources* p = FBaseXiSco->ParametresRessources();
  FApportParDefaut = TypeDuree(p ? p->GetValeurQuotiteProfesseurParDefaut() : 0.0);
}

void TActionPLACreationRelationProfesseurDiscipline::SetInfos(uint32_t AIdentDiscipline,
                                                              TypeDuree AApport) {
  FIdentDiscipline = AIdentDiscipline;
  FApportParDefaut = AApport;
  Activer();
}

void TActionPLACreationRelationProfesseurDiscipline::Executer(uint32_t ANumero,
                                                              IPtr<IErreur>& AErreur) {
  try {
    const uint32_t LDiscipline = TraduireIdentEnNumero(FBaseXiSco->XiDiscipline(), FIdentDiscipline,
                                                       false, FBaseXiSco->XiProfesseur(), AErreur);
    if (LDiscipline == 0) return;
    uint32_t LCree = 0;
    ServiceRequisMP<IServiceProfesseur>(FBaseXiSco)
        ->AjouterDiscipline(ANumero, LDiscipline, FApportParDefaut, LCree);
  } catch (const Exception&) {
    AErreur = Nouveau<TErreur>(Format(RS_MP_EchecDisciplineProfesseur, {NombreMP(ANumero)}));
  }
}

// --- Reserved teachers.

namespace {

// The users base's reserved user's password, the enciphered container as it
// is: never deciphered nor traced.
void CopierMotDePasseReserveMP(IServiceProfesseur& AService, uint32_t AProfesseur) {
  IPtr<IGestionBaseUtilisateurs> g = GetGestionBaseUtilisateurs();
  TBaseXiUTI* LBase = g ? g->GetBaseUtilisateurs() : nullptr;
  TXiUtilisateur* LUtilisateurs = LBase ? LBase->Utilisateurs() : nullptr;
  if (!LUtilisateurs || LUtilisateurs->NumeroSuperviseur() == 0) return;
  const TypeUtilisateur* u = LUtilisateurs->TrouverArticle(LUtilisateurs->NumeroSuperviseur());
  if (u) AService.ModifierMotDePasseTulvanex(AProfesseur, u->MotDePasse, false);
}

}  // namespace

uint32_t TGestionnaireArticlesInitiauxProfesseur::TrouverOuCreerProfesseurReserve(
    TypeOrigineCreationProfesseur AOrigine, const UString& ANom, int32_t ANombreDOccurences,
    bool AAvecMotDePasse, bool ARechercheSeule) {
  TXiProfesseur* t = FBaseXiSco->XiProfesseur();
  if (!t) return 0;
  if (const uint32_t n = t->GetNumeroStd(AOrigine)) return n;
  uint32_t n = t->ChercherProfesseurParNomPrenom(ANom, u"");
  if (ARechercheSeule) return n;
  if (n == 0) {
    try {
      IPtr<IServiceProfesseur> s = ServiceRecense<IServiceProfesseur>(FBaseXiSco);
      if (!s) return 0;
      TypeProfesseur r;
      t->ValeursParDefaut(r);
      r.Nom = ANom;
      r.Prenom.clear();
      r.NombreDOccurences = ANombreDOccurences;
      s->CreerAvecInfosCompletAvecAuthEtContraintesDef(
          r.Nom, r.Prenom, r.AbreviationNom, r.Infos, r.NombreDOccurences, r.NumeroCivilite,
          r.NumeroIndividu, r.NumeroStatut, r.QuotiteAnnuelle, r.QuotiteService,
          r.QuotiteServiceRendu, r.MaxHeuresServices, r.RemplacantPotentiel, r.NombreHeuresP1,
          r.DateNaissance, r.NumeroVilleNaissance, r.Diplome, r.Commentaire, r.NumeroInsee,
          r.DateEntreeEchelon, r.NoteInspection, r.NumeroInspecteur, r.NumeroMatierePref,
          r.NumeroAutorisation, r.NumeroCoordonnees, r.NomJeuneFille, r.NumeroGrade, r.EchelonGrade,
          r.NumeroModaliteAffectation, r.NumeroModaliteService, r.NumeroFonctionProf,
          r.NumeroNatureSupport, r.NumeroDisciplineRecrut, r.Support, r.DateGrade,
          r.DateAffectation, r.DateInspection, r.NumeroGeneration, r.NUMEN, r.ParametresInternet,
          r.ConsultationCDTAutorisee, r.CodeProfesseur, r.DateDerniereTentativeAuthentification,
          r.TentativeConnexionCompteAvecEchec, r.DestinataireInfosGenerales,
          r.DestinataireInfosParent, n);
      TypeProfesseur c;
      if (n == 0 || !t->Lire(n, c)) return 0;
      if (c.EstExtrait != r.EstExtrait) {
        c.EstExtrait = r.EstExtrait;
        t->Modifier(n, c);
      }
      if (AAvecMotDePasse) CopierMotDePasseReserveMP(*s, n);
    } catch (...) {
      // The message only: no field of the record, no password. A teacher
      // names a rights profile: while the base has none, its creator not
      // being served, the reserved teachers wait for that service.
      TypeProfesseur d;
      t->ValeursParDefaut(d);
      const UString LMessage =
          d.NumeroAutorisation == 0
              ? Format(RS_ServiceNonRecense, {IServiceAutorisationProfesseur::IID.VersTexte()})
              : MessageDe(std::current_exception(), u"?");
      TracerEchecArticleInitial(t, AOrigine, LMessage);
      if (n == 0 || !t->ArticleExiste(n)) return 0;
    }
  }
  TypeProfesseur c;
  if (t->Lire(n, c) && c.OrigineCreation != AOrigine) {
    c.OrigineCreation = AOrigine;
    t->Modifier(n, c);
  }
  return n;
}

void TGestionnaireArticlesInitiauxProfesseur::PreparerArticlesInitiaux(bool ARechercheSeule) {
  if (TXiProfesseur* t = FBaseXiSco->XiProfesseur())
    t->SetNumeroProfesseurVide(
        TrouverOuCreerProfesseurReserve(OCPr_Vide, {}, 1, true, ARechercheSeule));
}

void TGestionnaireArticlesInitiauxProfesseur::CreerArticlesInitiaux(bool ARechercheSeule) {
  if (TXiProfesseur* t = FBaseXiSco->XiProfesseur())
    t->SetNumeroProfesseurNonDesigne(TrouverOuCreerProfesseurReserve(
        OCPr_Pre_NonDesigne, Charger(RS_NomProfesseurNonDesigne), 300, false, ARechercheSeule));
}

IPtr<IServiceRelationProfesseurEtablissementVS> GetServiceRelationProfesseurEtablissementVS(
    const TBaseXi* ABase) {
  return ServiceRecense<IServiceRelationProfesseurEtablissementVS>(ABase);
}
IPtr<IServiceRelationProfesseurEtablissementVS> GetServiceRelationProfesseurEtablissementVS(
    const TListeProxiesServicesInvocables* AListe) {
  return ServiceRecense<IServiceRelationProfesseurEtablissementVS>(AListe);
}

namespace formes_classes {

// --- The plain forms.

class TNetContraintesProfesseur
    : public TNetXiScoType<TypeContraintesProfesseur, TypeNetContraintesProfesseur> {
 public:
  TS_CLASSE(TNetContraintesProfesseur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace formes_classes

// --- Declarations.

const TDeclarationTableStockee& DeclarationProfesseur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"PROFESSEUR", &TXiProfesseur::ClasseStatique(),
                      &ConstruireForme<TNetProfesseur>, {KVersionMP20, {}, {}, {}});
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetProfesseurAvant21>},
                         {TypeVersion{22}, &ConstruireForme<TNetProfesseurAvant22>},
                         {TypeVersion{23}, &ConstruireForme<TNetProfesseurAvant23>},
                         {TypeVersion{24}, &ConstruireForme<TNetProfesseurAvant2400>}};
    r.Createur = &CreateurMP<TGestionnaireArticlesInitiauxProfesseur>;
    r.ActionsPostLecture = [](TNetXi& f) {
      if (auto* a = dynamic_cast<TNetProfesseurAncien_*>(&f)) a->CreerActions(f, f.GetBase());
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationContraintesProfesseur() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONTRAINTESPROFESSEUR", &TXiContraintesProfesseur::ClasseStatique(),
                    &ConstruireForme<formes_classes::TNetContraintesProfesseur>,
                    {formes_classes::V(20), formes_classes::V(16), formes_classes::V(12), {}});
  return d;
}

// The teachers come after the subjects in the base's order: a teacher's
// preferred subject falls back on the empty subject, which the subjects'
// creator designates.
void AjouterDeclarationsProfesseurs(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationContraintesProfesseur(), &DeclarationProfesseur()})
    AListe.push_back(d);
}

}  // namespace tessaron
