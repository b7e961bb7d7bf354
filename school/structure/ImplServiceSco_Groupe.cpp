// The groups service of a base (IServiceGroupe), called by the clients, by
// the initial-record creator of the groups table (the empty group) and by
// the classes and levels services. Each product creates a group under its
// own name, the other one derived unique (NomKIVUnique, NomMALVEROUnique of
// the table); a timetable name gives the level of the same label. Renaming
// on either side carries to the other name where it followed; setting both
// names at once derives nothing, the table's unique indexes refusing a name
// another group holds. The national binding sets the national group's name;
// the contract follows the classes' national divisions only for a main
// establishment built from the national data and private under contract.
// A family (the groups of the same partitions) is duplicated with copies
// of its partitions and parts, numbered. A group made from a national group takes a class
// part of each of its classes (the components added through the group
// management). A merge hands group 2's courses to group 1 over weeks, then
// deletes group 2; the deletions and their cascade are SuppressionGroupe's.
// Rights are checked at dispatch; an operation with a hook runs in a level of its own. Main thread
// only.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/GardesLot.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/structure/RequetesStructuresGEP.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/structure/SuppressionGroupe.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_groupe {

TS_RESOURCESTRING(RS_PartitionSconet, u"SIECLE");
TS_RESOURCESTRING(RS_ClassesSansCorrespondance,
                  u"Des classes du groupe Sconet n'ont pas de correspondance dans KIV");
TS_RESOURCESTRING(RS_GroupesIncompatibles, u"Les groupes KIV et Sconet sont incompatibles.");
TS_RESOURCESTRING(RS_GroupeSconetIncompatible, u"Groupe Sconet et KIV incompatibles");
TS_RESOURCESTRING(RS_ToujoursEnCorrespondance, u"Le groupe KIV est toujours en correspondance");

constexpr auto& Groupes = TableSco<&TBaseXiSco::XiGroupe>;
constexpr auto& GroupesGEP = TableSco<&TBaseXiSco::XiGroupeGEP>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& Contrats = TableSco<&TBaseXiSco::XiContrat>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;

TypeGroupe& Groupe(TAppelDeclare& a) {
  return *static_cast<TypeGroupe*>(a.Enregistrement);
}

bool MemeNom(UStringView A, UStringView B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE) == 0;
}

// --- Names.

// A new group named ANom on one product's side: the other name derived
// unique; a timetable name gives the level of that label, or none.
void NommerNouveau(TBaseXiSco* B, TypeGroupe& g, UStringView ANom, bool AParKIV) {
  TXiGroupe* t = B->XiGroupe();
  if (AParKIV) {
    g.NomKIV = UString(ANom);
    g.NomMALVERO = t->NomMALVEROUnique(ANom, 0);
    g.NumeroNiveau = B->XiNiveau()->ChercherParLibelleApproche(ANom, true);
  } else {
    g.NomMALVERO = UString(ANom);
    g.NomKIV = t->NomKIVUnique(ANom, 0);
  }
}

void PreparerCreer(TAppelDeclare& a) {
  TypeGroupe& g = Groupe(a);
  NommerNouveau(a.Base, g, Parametre<UString>(a, u"ANom"), g.CreeDansKIV);
  g.GenreNotation = TypeGenreNotation::Aucun;
}

void PreparerCreerParRepartition(TAppelDeclare& a) {
  TypeGroupe& g = Groupe(a);
  const UString LNom = g.NomKIV;
  NommerNouveau(a.Base, g, LNom, true);
  g.CreeDansKIV = true;
  g.CreeParRepartition = true;
  g.GenreNotation = TypeGenreNotation::Aucun;
}

// The school-life name follows the new timetable name when the group was
// not made on the timetable side, or when it was the old timetable name or
// its unique form.
void SuivreNomKIV(TAppelDeclare& a) {
  TXiGroupe* t = a.Base->XiGroupe();
  const TypeGroupe& LAvant = t->Article(a.Numero);
  TypeGroupe& g = Groupe(a);
  if (!LAvant.CreeDansKIV || MemeNom(LAvant.NomMALVERO, LAvant.NomKIV) ||
      MemeNom(LAvant.NomMALVERO, t->NomMALVEROUnique(LAvant.NomKIV, a.Numero)))
    g.NomMALVERO = t->NomMALVEROUnique(g.NomKIV, a.Numero);
}

// A group made on the school-life side takes the new name as its timetable
// name too, made unique.
void SuivreNomMALVERO(TAppelDeclare& a) {
  TypeGroupe& g = Groupe(a);
  if (!g.CreeDansKIV) g.NomKIV = a.Base->XiGroupe()->NomKIVUnique(g.NomMALVERO, a.Numero);
}

// A setter replaced whole: the article checked, read, changed, written.
template <class F>
void Changer(TAppelDeclare& a, F&& AFixer) {
  TXiGroupe* t = a.Base->XiGroupe();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  TypeGroupe g;
  t->LireExistant(a.Numero, g);
  AFixer(g);
  t->Modifier(a.Numero, g);
}

// Both names as given: the unique indexes refuse a name another group has.
void ModifierNomsKIVetMALVERO(TAppelDeclare& a) {
  const UString& LKIV = Parametre<UString>(a, u"ANomKIV");
  const UString& LMALVERO = Parametre<UString>(a, u"ANomMALVERO");
  Changer(a, [&](TypeGroupe& g) {
    g.NomKIV = LKIV;
    g.NomMALVERO = LMALVERO;
  });
}

// The school-life name back to the unique form of the timetable name.
void ReinitialiserNomMALVERO(TAppelDeclare& a) {
  TXiGroupe* t = a.Base->XiGroupe();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  const UString LNom = t->NomMALVEROUnique(t->Article(a.Numero).NomKIV, a.Numero);
  ServiceRequis<IServiceGroupe>(a.Base)->ModifierNomMALVERO(a.Numero, LNom);
}

// --- National group and contract.

void ModifierGroupeGEP(TAppelDeclare& a) {
  const uint32_t LGEP = Parametre<uint32_t>(a, u"ANumeroGroupeGEP");
  TXiGroupeGEP* tg = a.Base->XiGroupeGEP();
  if (LGEP != 0) TCustomXi::VerifierArticleExiste(tg, LGEP, false);
  Changer(a, [&](TypeGroupe& g) {
    g.NumeroGroupeGEP = LGEP;
    g.NomGroupeGEP = LGEP != 0 ? tg->Article(LGEP).Nom : UString();
  });
}

// The main establishment built from the national data, private under
// contract: the only one whose groups' contracts follow their classes.
bool ContratsSuivis(TBaseXiSco* B) {
  TXiEtablissementBase* tb = B->XiEtablissementBase();
  const uint32_t e = tb->GetNumeroEtablissementPrincipal();
  const TypeEtablissementBase* eb = e != 0 ? tb->TrouverArticle(e) : nullptr;
  if (!eb || eb->OrigineConstruction != OC_GEP) return false;
  const TypeEtablissement* x = B->XiEtablissement()->TrouverArticle(eb->NumeroEtablissement);
  return x && x->Statut == SE_Prive;
}

void MettreAJourContrat(TAppelDeclare& a) {
  TXiGroupe* t = a.Base->XiGroupe();
  TServiceBase::ControlerArticleModifiable(t, a.Numero);
  if (!ContratsSuivis(a.Base)) return;
  uint32_t LContrat = 0;
  if (a.Base->RequetesContrat()->ContratDeGroupeValide(a.Numero, LContrat)) return;
  if (LContrat != t->Article(a.Numero).NumeroContrat)
    ServiceRequis<IServiceGroupe>(a.Base)->ModifierContrat(a.Numero, LContrat);
}

void ActualiserGenreNotation(TAppelDeclare& a) {
  const TypeGenreNotation LGenre = a.Base->RequetesGroupe()->GenreNotationDuGroupe(a.Numero);
  Changer(a, [&](TypeGroupe& g) { g.GenreNotation = LGenre; });
}

// --- The methods outside the pattern.

class TMethodesGroupe : public TObjetInterfacable, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TMethodesGroupe, TObjetInterfacable)
  TS_INTERFACES(IServiceGroupe)
  explicit TMethodesGroupe(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void DupliquerFratrie(uint32_t ANumeroGroupeSrc, const UString& ANouveauNom, bool ACreeParKIV,
                        std::vector<uint32_t>& AGroupesModeles,
                        std::vector<uint32_t>& AGroupesCrees) override;
  IPtr<IResultat> DupliquerFratrieTableau(std::span<const uint32_t> ATableauGroupes,
                                          bool ACreeParKIV,
                                          const TypeOptionOperationTableau& AOption) override;
  void CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerDepuisGroupesGEPTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                               const TypeOptionOperationTableau& AOption) override;
  void EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP,
                                      bool ARenommerLeGroupe, bool& ANomPrevuModifie) override;
  IPtr<IResultat> ReinitialiserNomsGroupeGEP(const TypeOptionOperationTableau& AOption) override;
  void MettreAJourContratDeClasse(uint32_t ANumeroClasse) override;
  void Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, const TypeDomaine& ADomaine,
                  bool ASupprimerLiens) override;
  IPtr<IResultat> SupprimerTous(const TypesForcageDonneesBloquantesSR& ADonneesBloquantesAForcer,
                                const TypeEnsembleStatut& AForcerSuppressionCoursDeStatut,
                                const TypeOptionOperationTableau& AOption) override;
  void IdentifierGroupesPourNotation(uint32_t ANumeroGroupeSrce,
                                     uint32_t ANumeroGroupeDest) override;

 private:
  bool ALiensAuxServicesNationaux(uint32_t AGroupe);
  // The copy of the group, 0 for no group; ACopies, from each partition to
  // its copy, shared by the family.
  uint32_t Dupliquer(uint32_t AGroupe, const UString& ANouveauNom, bool ACreeParKIV,
                     std::map<uint32_t, uint32_t>& ACopies);
  std::vector<uint32_t> Fratrie(uint32_t AGroupe);

  TBaseXiSco* FBase;
};

// The numbers tried for a numbered name: two digits.
constexpr uint32_t CNumeroMax = 99;

// The group, then the other groups of the partitions of its parts, in
// increasing number.
std::vector<uint32_t> TMethodesGroupe::Fratrie(uint32_t AGroupe) {
  TypeTableauNumeros LFreres;
  FBase->RequetesGroupe()->GroupesDesPartitionsDuGroupe(AGroupe, false, LFreres);
  std::sort(LFreres.begin(), LFreres.end());
  std::vector<uint32_t> r{AGroupe};
  for (uint32_t g : LFreres)
    if (g != AGroupe) r.push_back(g);
  return r;
}

uint32_t TMethodesGroupe::Dupliquer(uint32_t AGroupe, const UString& ANouveauNom, bool ACreeParKIV,
                                    std::map<uint32_t, uint32_t>& ACopies) {
  TXiGroupe* tg = FBase->XiGroupe();
  const TypeGroupe* LModele = tg->TrouverArticle(AGroupe);
  if (!LModele) return 0;
  const TypeGroupe m = *LModele;
  TXiPartition* tp = FBase->XiPartition();
  TXiPartieDeClasse* tq = FBase->XiPartieDeClasse();
  bool LPartitionCreee = false;
  std::vector<uint32_t> LParties;
  for (uint32_t p : FBase->XiRelationGroupeComposante()->ListerPartiesDuGroupe(AGroupe)) {
    const TypePartieDeClasse* q = tq->TrouverArticle(p);
    if (!q) continue;
    const TypePartieDeClasse LPartie = *q;
    uint32_t LCopie = 0;
    if (auto it = ACopies.find(LPartie.NumeroPartition); it != ACopies.end()) {
      LCopie = it->second;
    } else {
      const TypePartition x = tp->Article(LPartie.NumeroPartition);
      UString LNom;
      for (uint32_t n = 1; n <= CNumeroMax + 1; ++n) {
        LNom = FormaterNomNumerote(x.Nom, 12, n, 2);
        if (tp->ChercherPartitionParNom(LPartie.NumeroClasse, LNom) == 0) break;
      }
      ServiceRequis<IServicePartition>(FBase)->Creer(LNom, LPartie.NumeroClasse, GAPAucun, x.Gaev,
                                                     LCopie);
      ACopies[LPartie.NumeroPartition] = LCopie;
      LPartitionCreee = true;
    }
    // The parts of a copy are numbered from the number that ends its name.
    const UString LNomCopie = tp->Article(LCopie).Nom;
    uint32_t LDepart = 1;
    if (LNomCopie.size() >= 2) {
      const char16_t a = LNomCopie[LNomCopie.size() - 2], b = LNomCopie.back();
      if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9') LDepart = (a - u'0') * 10 + (b - u'0');
    }
    UString LNom;
    for (uint32_t n = LDepart; n <= CNumeroMax + 1; ++n) {
      LNom = FormaterNomNumerote(LPartie.Nom, 16, n, 2);
      if (tq->ChercherPartieParNom(LCopie, LNom) == 0) break;
    }
    uint32_t LNouvelle = 0;
    ServiceRequis<IServicePartieDeClasse>(FBase)->CreerParGenerationAuto(
        LNom, LPartie.NumeroClasse, LCopie, GAPAucun, 0, LNouvelle);
    LParties.push_back(LNouvelle);
  }
  // The first name not taken on the creating side.
  UString LNom;
  for (uint32_t n = 1; n <= CNumeroMax + 1; ++n) {
    if (ANouveauNom.empty())
      LNom = FormaterNomNumerote(m.NomKIV, CLongueurMaxNomMALVERO, n, 2);
    else if (LPartitionCreee && tg->ChercherParNomKIV(ANouveauNom) == 0)
      LNom = ANouveauNom;
    else
      LNom = FormaterNomNumerote(ANouveauNom, CLongueurMaxNomMALVERO, n, 2);
    if ((ACreeParKIV ? tg->ChercherParNomKIV(LNom) : tg->ChercherParNomMALVERO(LNom)) == 0) break;
  }
  TypeGroupe g;
  tg->ValeursParDefaut(g);
  if (ACreeParKIV) {
    g.NomKIV = LNom;
    g.NomMALVERO = tg->NomMALVEROUnique(LNom, 0);
  } else {
    g.NomMALVERO = LNom;
    g.NomKIV = tg->NomKIVUnique(LNom, 0);
  }
  g.CreeDansKIV = ACreeParKIV;
  g.NumeroNiveau = m.NumeroNiveau;
  g.NumeroContrat = m.NumeroContrat;
  g.GenreNotation = m.GenreNotation;
  g.MAJAutoDepuisKIV = m.MAJAutoDepuisKIV;
  g.EstExtrait = true;
  uint32_t LCree = 0;
  ServiceRequis<IServiceGroupe>(FBase)->CreerSurModele(g, LCree);
  if (!LParties.empty()) {
    IPtr<IServiceRelationGroupeComposante> s =
        ServiceRequis<IServiceRelationGroupeComposante>(FBase);
    uint32_t LRelation = 0;
    for (uint32_t p : LParties) s->Creer(LCree, TypeGenreRessource::PartieDivision, p, LRelation);
  }
  return LCree;
}

void TMethodesGroupe::DupliquerFratrie(uint32_t ANumeroGroupeSrc, const UString& ANouveauNom,
                                       bool ACreeParKIV, std::vector<uint32_t>& AGroupesModeles,
                                       std::vector<uint32_t>& AGroupesCrees) {
  AGroupesModeles.clear();
  AGroupesCrees.clear();
  TCustomXi::VerifierArticleExiste(FBase->XiGroupe(), ANumeroGroupeSrc, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  std::map<uint32_t, uint32_t> LCopies;
  for (uint32_t g : Fratrie(ANumeroGroupeSrc)) {
    const uint32_t n = Dupliquer(g, ANouveauNom, ACreeParKIV, LCopies);
    if (n == 0) continue;
    AGroupesModeles.push_back(g);
    AGroupesCrees.push_back(n);
  }
  LPortee.Valider();
}

// A group whose family an earlier one of the list brought is left out; each
// family is then duplicated from its group of lowest number left. A failure
// ends the operation.
IPtr<IResultat> TMethodesGroupe::DupliquerFratrieTableau(
    std::span<const uint32_t> ATableauGroupes, bool ACreeParKIV,
    const TypeOptionOperationTableau& AOption) {
  std::set<uint32_t> LReste(ATableauGroupes.begin(), ATableauGroupes.end());
  for (uint32_t g : ATableauGroupes) {
    if (!LReste.contains(g)) continue;
    const std::vector<uint32_t> f = Fratrie(g);
    for (size_t i = 1; i < f.size(); ++i) LReste.erase(f[i]);
  }
  IPtr<IResultat> LResultat = CreerResultatCreationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBase->XiGroupe());
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(FBase);
  for (uint32_t g : LReste) {
    std::vector<uint32_t> LModeles, LCrees;
    s->DupliquerFratrie(g, UString(), ACreeParKIV, LModeles, LCrees);
    e->IncrementerSucces();
  }
  LPortee.Valider();
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  return r;
}

// A course of the group linked to a national service.
bool TMethodesGroupe::ALiensAuxServicesNationaux(uint32_t AGroupe) {
  TXiRelationCoursRessource* tr = FBase->XiRelationCoursRessource();
  TXiRelationCoursServiceGEP* ts = FBase->XiRelationCoursServiceGEP();
  for (uint32_t r : tr->ListerRelationsParRessource(AGroupe, TypeGenreRessource::Groupe))
    if (!ArticlesDontChampVaut(ts, u"NumeroCoursKiv", tr->Article(r).NumeroCours).empty())
      return true;
  return false;
}

// The group made of a class part of each class of the national group's
// divisions, in the class's partition generated from the national data,
// then bound to it.
void TMethodesGroupe::CreerDepuisGroupeGEP(uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TCustomXi::VerifierArticleExiste(FBase->XiGroupeGEP(), ANumeroGroupeGEP, false);
  bool LTousTrouves = false;
  std::vector<uint32_t> LClasses =
      FBase->RequetesStructuresGEP()->ClassesDeGroupeGEP(ANumeroGroupeGEP, LTousTrouves);
  if (!LTousTrouves) throw EOperationNonApplicable(Charger(RS_ClassesSansCorrespondance));
  std::sort(LClasses.begin(), LClasses.end());
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(FBase);
  uint32_t LGroupe = 0;
  s->Creer(FBase->XiGroupeGEP()->Article(ANumeroGroupeGEP).Nom, true, false, LGroupe);
  const UString LNom = FBase->XiGroupe()->Article(LGroupe).NomKIV;
  TXiPartition* tp = FBase->XiPartition();
  for (uint32_t k : LClasses) {
    uint32_t LPartition = 0;
    for (uint32_t p : tp->ListerPartitionsDeClasse(k))
      if (tp->Article(p).GenerationAutomatique == GAPSconet) {
        LPartition = p;
        break;
      }
    if (LPartition == 0)
      ServiceRequis<IServicePartition>(FBase)->Creer(Charger(RS_PartitionSconet), k, GAPSconet,
                                                     false, LPartition);
    uint32_t LPartie = FBase->XiPartieDeClasse()->ChercherPartieParNom(LPartition, LNom);
    if (LPartie == 0)
      ServiceRequis<IServicePartieDeClasse>(FBase)->CreerParGenerationAuto(LNom, k, LPartition,
                                                                           GAPSconet, 0, LPartie);
    ServiceRequis<IServiceGestionGroupe>(FBase)->AjouterUneComposanteAuGroupe(
        TypeDateEffet::MakeAnnuel(), TypeDateEffet::MakeAnnuel(), LGroupe, LPartie,
        TypeGenreRessource::PartieDivision, false, true);
  }
  if (!FBase->RequetesStructuresGEP()->EstGroupeCorrespondantGEP(LGroupe, ANumeroGroupeGEP))
    throw EErreurAnormale(Charger(RS_GroupeSconetIncompatible));
  bool LModifie = false;
  s->EtablirCorrespondanceGroupeGEP(LGroupe, ANumeroGroupeGEP, false, LModifie);
  LPortee.Valider();
  ANumeroCree = LGroupe;
}

// Each in order; a failure is not caught and ends the operation, whatever
// the option says.
IPtr<IResultat> TMethodesGroupe::CreerDepuisGroupesGEPTableau(
    std::span<const uint32_t> ATableauGroupesGEP, const TypeOptionOperationTableau& AOption) {
  IPtr<IResultat> LResultat = CreerResultatCreationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBase->XiGroupeGEP());
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(FBase);
  for (uint32_t n : ATableauGroupesGEP) {
    uint32_t LCree = 0;
    s->CreerDepuisGroupeGEP(n, LCree);
    e->IncrementerSucces();
  }
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  return r;
}

void TMethodesGroupe::EtablirCorrespondanceGroupeGEP(uint32_t ANumeroGroupe,
                                                     uint32_t ANumeroGroupeGEP,
                                                     bool ARenommerLeGroupe,
                                                     bool& ANomPrevuModifie) {
  ANomPrevuModifie = false;
  TXiGroupe* tg = FBase->XiGroupe();
  TCustomXi::VerifierArticleExiste(FBase->XiGroupeGEP(), ANumeroGroupeGEP, false);
  TServiceBase::ControlerArticleModifiable(tg, ANumeroGroupe);
  const TypeGroupeGEP LNational = FBase->XiGroupeGEP()->Article(ANumeroGroupeGEP);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  if (ALiensAuxServicesNationaux(ANumeroGroupe))
    ServiceRequis<IServiceRelationCoursServiceGEP>(FBase)->SupprimerCorrespondancesRessourcesLieesA(
        TypeGenreRessource::Groupe, ANumeroGroupe, ANumeroGroupe, true, true);
  if (tg->Article(ANumeroGroupe).NumeroGroupeGEP != 0)
    throw EErreurAnormale(Charger(RS_ToujoursEnCorrespondance));
  if (!LNational.Traite)
    ServiceRequis<IServiceGroupeGEP>(FBase)->ModifierTraite(ANumeroGroupeGEP, true);
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(FBase);
  if (ARenommerLeGroupe) {
    UString LNom = LNational.Nom;
    for (uint32_t n = tg->ChercherParNomKIV(LNom); n != 0 && n != ANumeroGroupe;
         n = tg->ChercherParNomKIV(LNom)) {
      LNom.insert(LNom.begin(), u'_');
      ANomPrevuModifie = true;
    }
    s->ModifierNomKIV(ANumeroGroupe, LNom);
  }
  TypeCorrespondancePartieDivisionGEP LCorrespondance;
  if (!FBase->RequetesStructuresGEP()->CorrespondanceGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP,
                                                               LCorrespondance))
    throw EOperationNonApplicable(Charger(RS_GroupesIncompatibles));
  if (!LCorrespondance.empty()) {
    IPtr<IServicePartieDeClasse> p = ServiceRequis<IServicePartieDeClasse>(FBase);
    for (const auto& [LPartie, LDivision] : LCorrespondance)
      p->ModifierDivisionGEP(LPartie, LDivision, true);
  }
  s->ModifierGroupeGEP(ANumeroGroupe, ANumeroGroupeGEP);
  LPortee.Valider();
}

// Every group but the empty one loses its national name, each in a level of
// its own.
IPtr<IResultat> TMethodesGroupe::ReinitialiserNomsGroupeGEP(
    const TypeOptionOperationTableau& AOption) {
  TXiGroupe* t = FBase->XiGroupe();
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(t);
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(FBase);
  const uint32_t LVide = t->NumeroGroupeVide();
  for (uint32_t g : t->GetNumerosArticles()) {
    if (g == LVide) continue;
    try {
      TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
      s->ModifierNomGroupeGEP(g, UString());
      LElement.Valider();
      e->IncrementerSucces();
    } catch (const Exception& x) {
      e->AjouterException(x, g, AOption != OOT_AnnulerSiErreur);
    }
  }
  IPtr<IResultat> r;
  e->GetResultatSelonOption(r, AOption);
  return r;
}

// The groups holding the class, or one of its parts, under the same
// condition as one group's contract.
void TMethodesGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
  TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, false);
  if (!ContratsSuivis(FBase)) return;
  TypeTableauNumeros LGroupes;
  FBase->RequetesGroupe()->GroupesDeClasse(ANumeroClasse, LGroupes);
  if (LGroupes.empty()) return;
  ServiceRequis<IServiceGroupe>(FBase)->MettreAJourContratTableauSiNecessaire(
      LGroupes, OOT_ContinuerSiErreur);
}

// --- Merges.

// The courses of a group meeting the weeks, fathers left out: the normal
// ones, then the others.
struct TCoursDuGroupe {
  std::vector<uint32_t> Normaux, Autres;
};

TCoursDuGroupe CoursDuGroupe(TBaseXiSco* B, uint32_t AGroupe, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* tr = B->XiRelationCoursRessource();
  TXiCours* tc = B->XiCours();
  TCoursDuGroupe r;
  for (uint32_t n : tr->ListerRelationsParRessource(AGroupe, TypeGenreRessource::Groupe)) {
    const TypeRelationCoursRessource& x = tr->Article(n);
    const TypeCours* c = tc->TrouverArticle(x.NumeroCours);
    if (!c || c->Parente == TypeParenteCours::CoursPere || x.DomaineRelation.EstDisjoint(ADomaine))
      continue;
    std::vector<uint32_t>& l =
        c->StatutCours == TypeStatutCours::EnseignementNormal ? r.Normaux : r.Autres;
    if (std::find(l.begin(), l.end(), x.NumeroCours) == l.end()) l.push_back(x.NumeroCours);
  }
  return r;
}

// The class parts of the courses linked to a part of AGroupe unlinked.
void DelierDeGroupe(TBaseXiSco* B, uint32_t AGroupe, const TCoursDuGroupe& ACours) {
  const std::vector<uint32_t> LParties =
      B->XiRelationGroupeComposante()->ListerPartiesDuGroupe(AGroupe);
  if (LParties.empty()) return;
  TXiRelationCoursRessource* tr = B->XiRelationCoursRessource();
  TXiRelationPartiesDeClasse* tl = B->XiRelationPartiesDeClasse();
  const TGardeFairePlace LFairePlace(B);
  IPtr<IServiceGestionParties> s = ServiceRequis<IServiceGestionParties>(B);
  for (const std::vector<uint32_t>* l : {&ACours.Normaux, &ACours.Autres})
    for (uint32_t c : *l)
      for (uint32_t n : tr->ListerRelationsDuCours(c)) {
        const TypeRelationCoursRessource& x = tr->Article(n);
        if (x.GenreRessource != TypeGenreRessource::PartieDivision) continue;
        const uint32_t p = x.NumeroRessource;
        for (uint32_t q : LParties)
          if (tl->ExisteRelation(p, q) || tl->ExisteRelation(q, p)) s->DelierLesParties(p, q);
      }
}

[[noreturn]] void RefusDeRemplacement() {
  throw EResultat(Nouveau<TResultatBaseModificationElementImpossible>());
}

// Group 2 replaced by group 1 in its courses over the weeks, then deleted.
void TMethodesGroupe::Identifier(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                 const TypeDomaine& ADomaine, bool ASupprimerLiens) {
  TXiGroupe* tg = FBase->XiGroupe();
  TCustomXi::VerifierArticleExiste(tg, ANumeroGroupe1, false);
  TCustomXi::VerifierArticleExiste(tg, ANumeroGroupe2, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  const TCoursDuGroupe LCours = CoursDuGroupe(FBase, ANumeroGroupe2, ADomaine);
  if (ASupprimerLiens) DelierDeGroupe(FBase, ANumeroGroupe1, LCours);
  constexpr auto G = TypeGenreRessource::Groupe;
  if (!LCours.Normaux.empty()) {
    const TypeRefusMultiple LRefus = ServiceRequis<IServiceCours>(FBase)->ModifierRessources(
        TypeDateEffet{}, LCours.Normaux, G, {ANumeroGroupe2}, {ANumeroGroupe1}, ADomaine, {});
    for (const TypeRefusUnCode& r : LRefus)
      if (r.CodeRefus != CODE_REFUS_OK) RefusDeRemplacement();
  }
  if (!LCours.Autres.empty()) {
    IPtr<IServiceSubstitut> s = ServiceRequis<IServiceSubstitut>(FBase);
    TXiCours* tc = FBase->XiCours();
    for (uint32_t c : LCours.Autres) {
      TypePlaceEtDuree p;
      tc->GetPlaceEtDuree(c, p);
      const TypeDomaine d = p.Domaine * ADomaine;
      try {
        s->ModifierRessourceSubstitut(c, G, ANumeroGroupe2, ANumeroGroupe1, 0, d, d, p.Place,
                                      p.Duree, cForcerNon, {});
      } catch (const EResultat&) {
        throw;
      } catch (const Exception&) {
        RefusDeRemplacement();
      }
    }
  }
  ServiceRequis<IServiceGroupe>(FBase)->Supprimer(ANumeroGroupe2, {}, {});
  LPortee.Valider();
}

// Every group, in number order, as the array deletion deletes them.
IPtr<IResultat> TMethodesGroupe::SupprimerTous(
    const TypesForcageDonneesBloquantesSR& ADonneesBloquantesAForcer,
    const TypeEnsembleStatut& AForcerSuppressionCoursDeStatut,
    const TypeOptionOperationTableau& AOption) {
  std::vector<uint32_t> LGroupes = FBase->XiGroupe()->GetNumerosArticles();
  std::sort(LGroupes.begin(), LGroupes.end());
  return ServiceRequis<IServiceGroupe>(FBase)->SupprimerTableau(
      LGroupes, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut, AOption);
}

namespace {

// The father of a service; 0 for a root (its own father).
uint32_t Pere(TXiService* t, uint32_t AService) {
  return t->AUnServicePere(AService) ? t->GetNumeroServicePere(AService) : 0;
}

// The whole-group services of the group that are not a sub-service of
// another of its services: each carries its sub-services and parts along.
std::vector<uint32_t> ServicesDeNotationDuGroupe(TBaseXiSco* B, uint32_t AGroupe) {
  TXiService* t = B->XiService();
  std::vector<uint32_t> r = ArticlesDontChampVaut(t, u"NumeroGroupe", AGroupe);
  std::erase_if(r, [&](uint32_t s) {
    const uint32_t p = Pere(t, s);
    return t->GetNumeroClasse(s) != 0 || (p != 0 && t->GetNumeroGroupe(p) == AGroupe);
  });
  std::sort(r.begin(), r.end());
  return r;
}

// The destination's service of the same kind and subject under the same
// father, without class; 0 when none.
uint32_t ServiceCorrespondant(TBaseXiSco* B, uint32_t AService, uint32_t AGroupe) {
  TXiService* t = B->XiService();
  const TypeService R = t->Article(AService);
  const uint32_t LPere = Pere(t, AService);
  std::vector<uint32_t> LDuGroupe = ArticlesDontChampVaut(t, u"NumeroGroupe", AGroupe);
  std::sort(LDuGroupe.begin(), LDuGroupe.end());
  for (uint32_t s : LDuGroupe) {
    const TypeService& x = t->Article(s);
    if (x.NumeroClasse == 0 && x.GenreService == R.GenreService &&
        x.NumeroMatiere == R.NumeroMatiere && Pere(t, s) == LPere)
      return s;
  }
  return 0;
}

// No mark, evaluation, appraisal or yearly appraisal in the service, its
// sub-services or its parts (tests without marks do not count).
bool SansContenu(TBaseXiSco* B, uint32_t AService) {
  std::vector<uint32_t> LServices = B->XiService()->ListerSousServicesEtFils(AService);
  LServices.push_back(AService);
  return std::ranges::all_of(LServices, [&](uint32_t s) {
    const std::vector<uint32_t> LDevoirs = B->XiDevoir()->DevoirsDuService(s);
    return std::ranges::all_of(
               LDevoirs, [&](uint32_t d) { return B->XiNoteDEleve()->NotesDuDevoir(d).empty(); }) &&
           B->XiEvaluation()->ListerEvaluationsDuService(s).empty() &&
           B->XiAppreciation()->AppreciationsDeService(s).empty() &&
           B->XiAppreciationAnnuelle()->AppreciationsAnnuellesDeService(s).empty();
  });
}

// The group has no whole-group service of that kind, subject and teacher,
// which the service's move there would duplicate.
bool PeutRejoindre(TBaseXiSco* B, uint32_t AService, uint32_t AGroupe) {
  TXiService* t = B->XiService();
  const TypeService& r = t->Article(AService);
  return t->ChercherService(r.GenreService, r.NumeroMatiere, 0, AGroupe, r.NumeroProfesseur) == 0;
}

// A copy of the service for the group when the two groups share a pupil
// (the copy then shares grades with the source); 0, nothing made, when
// they share none.
uint32_t CopiePourGroupe(TBaseXiSco* B, uint32_t AService, uint32_t AGroupe) {
  TypeService c = B->XiService()->Article(AService);
  c.Ident = 0;
  if (Pere(B->XiService(), AService) == 0) c.IdentServicePere = 0;
  c.NumeroGroupe = AGroupe;
  TPorteeTransaction LCopie(B, 0, TypeRepliTransaction::Tables);
  uint32_t n = 0;
  ServiceRequis<IServiceService>(B)->Creer(c, {}, n);
  TCustomXi::VerifierArticleExiste(B->XiService(), n, false);
  if (!B->RequetesServiceNotation()->ServicesEnGroupeSeRecoupent(AService, n)) {
    LCopie.Annuler();
    return 0;
  }
  LCopie.Valider();
  return n;
}

}  // namespace

// Each source service gives its contents to its match in the destination,
// made when missing and the groups share a pupil, then moves there unless
// its contents went with it or its twin of the same teacher is there (it
// then keeps the contents of the other pupils); a match made for nothing
// is deleted again.
// Every failure undoes the whole, but for the removal of the emptied
// source, whose refusal leaves it in place.
void TMethodesGroupe::IdentifierGroupesPourNotation(uint32_t ANumeroGroupeSrce,
                                                    uint32_t ANumeroGroupeDest) {
  TXiGroupe* tg = FBase->XiGroupe();
  TCustomXi::VerifierArticleExiste(tg, ANumeroGroupeSrce, false);
  TCustomXi::VerifierArticleExiste(tg, ANumeroGroupeDest, false);
  TXiService* ts = FBase->XiService();
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  for (uint32_t s : ServicesDeNotationDuGroupe(FBase, ANumeroGroupeSrce)) {
    if (!ts->ArticleExiste(s)) continue;
    uint32_t d = ServiceCorrespondant(FBase, s, ANumeroGroupeDest);
    const bool LCree = d == 0;
    if (LCree) d = CopiePourGroupe(FBase, s, ANumeroGroupeDest);
    if (d == 0) continue;
    IPtr<IServiceService> LServices = ServiceRequis<IServiceService>(FBase);
    LServices->DupliquerContenuServiceNumeroDansServiceNumero(s, d);
    if (LCree) {
      if (!SansContenu(FBase, d)) continue;
      LServices->Supprimer(d, false);
    }
    if (ts->ArticleExiste(s) && PeutRejoindre(FBase, s, ANumeroGroupeDest))
      LServices->ModifierGroupeDeServiceEnGroupeNumero(s, ANumeroGroupeDest);
  }
  if (ArticlesDontChampVaut(ts, u"NumeroGroupe", ANumeroGroupeSrce).empty()) {
    try {
      TPorteeTransaction LSuppression(FBase, 0, TypeRepliTransaction::Tables);
      ServiceRequis<IServiceGroupe>(FBase)->SupprimerLeNomDeLAncienGroupe(ANumeroGroupeSrce, {});
      LSuppression.Valider();
    } catch (const Exception&) {
      // Ignored: the source stays.
    }
  }
  LPortee.Valider();
}

}  // namespace service_groupe

const TDeclarationService& DeclarationServiceGroupe() {
  using enum TypeOperationDeclaree;
  using namespace service_groupe;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  auto Tableau = [](const char16_t* AMethode, const char16_t* AChamp = u"") {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Champ = AChamp, .Tableau = true};
  };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  auto PropreTableau = [](const char16_t* AMethode, THookDeclare AHook) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Tableau = true, .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceGroupe",
      .Interface = IServiceGroupe::IID,
      .Table = &Groupes,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ACreeParKIV", u"CreeDansKIV"}},
            .ParametresHorsChamps = {u"ANom"},
            .Avant = &PreparerCreer},
           {.Methode = u"CreerParRepartition",
            .Genre = Creation,
            .ChampsDesParametres = {{u"ANom", u"NomKIV"}},
            .Avant = &PreparerCreerParRepartition},
           {.Methode = u"ModifierNomKIV", .Genre = Modification, .Avant = &SuivreNomKIV},
           {.Methode = u"ModifierNomMALVERO", .Genre = Modification, .Avant = &SuivreNomMALVERO},
           PropreTableau(u"ReinitialiserNomMALVEROTableau", &ReinitialiserNomMALVERO),
           Propre(u"ModifierNomsKIVetMALVERO", &ModifierNomsKIVetMALVERO),
           Champ(u"ModifierEffectif"),
           Tableau(u"ModifierEffectifTableau"),
           Champ(u"ModifierNiveau", u"NumeroNiveau"),
           Tableau(u"ModifierNiveauTableau", u"NumeroNiveau"),
           Propre(u"ModifierGroupeGEP", &ModifierGroupeGEP),
           Champ(u"ModifierNomGroupeGEP"),
           Champ(u"ModifierContrat", u"NumeroContrat"),
           Tableau(u"ModifierContratTableau", u"NumeroContrat"),
           Propre(u"MettreAJourContratSiNecessaire", &MettreAJourContrat),
           PropreTableau(u"MettreAJourContratTableauSiNecessaire", &MettreAJourContrat),
           Champ(u"ModifierMAJAutoDepuisKIV"),
           Champ(u"ModifierGenreNotation"),
           Propre(u"ActualiserGenreNotation", &ActualiserGenreNotation),
           Champ(u"ModifierCreeDansKIV"),
           Tableau(u"ModifierCreeDansKIVTableau"),
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSupprimerGroupe},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GardeTableau = &GardeSuppressionGroupes,
            .Avant = &AvantSupprimerGroupe},
           {.Methode = u"SupprimerLeNomDuGroupe",
            .Genre = Suppression,
            .Avant = &AvantSupprimerLeNomDuGroupe},
           {.Methode = u"SupprimerLeNomDuGroupeTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GardeTableau = &GardeSuppressionGroupes,
            .Avant = &AvantSupprimerLeNomDuGroupe},
           Propre(u"SupprimerLeNomDeLAncienGroupe", &SupprimerLeNomDeLAncienGroupe),
           {.Methode = u"SupprimerLeNomDeLAncienGroupeTableau",
            .Genre = Modification,
            .Tableau = true,
            .GardeTableau = &GardeSuppressionGroupes,
            .Remplacer = &SupprimerLeNomDeLAncienGroupe}},
      .Liens = {{u"ModifierNiveau", u"ANumeroNiveau", &Niveaux, TypeControleLien::ZeroOuExistant},
                {u"ModifierNiveauTableau", u"ANumeroNiveau", &Niveaux,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierContrat", u"ANumeroContrat", &Contrats,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierContratTableau", u"ANumeroContrat", &Contrats,
                 TypeControleLien::ZeroOuExistant},
                {u"ModifierGroupeGEP", u"ANumeroGroupeGEP", &GroupesGEP},
                {u"MettreAJourContratDeClasse", u"ANumeroClasse", &Classes},
                {u"DupliquerFratrie", u"ANumeroGroupeSrc", &Groupes},
                {u"CreerDepuisGroupeGEP", u"ANumeroGroupeGEP", &GroupesGEP},
                {u"CreerDepuisGroupeGEP", u"ANumeroCree", &Groupes},
                {u"CreerDepuisGroupesGEPTableau", u"ATableauGroupesGEP.Elements", &GroupesGEP},
                {u"EtablirCorrespondanceGroupeGEP", u"ANumeroGroupe", &Groupes},
                {u"EtablirCorrespondanceGroupeGEP", u"ANumeroGroupeGEP", &GroupesGEP},
                {u"DupliquerFratrie", u"AGroupesModeles.Elements", &Groupes},
                {u"DupliquerFratrie", u"AGroupesCrees.Elements", &Groupes},
                {u"DupliquerFratrieTableau", u"ATableauGroupes.Elements", &Groupes},
                {u"Identifier", u"ANumeroGroupe1", &Groupes},
                {u"Identifier", u"ANumeroGroupe2", &Groupes},
                {u"IdentifierGroupesPourNotation", u"ANumeroGroupeSrce", &Groupes},
                {u"IdentifierGroupesPourNotation", u"ANumeroGroupeDest", &Groupes}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesGroupe>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceGroupe);

}  // namespace tessaron
