// The stored forms of the breaks and of the timetable association tables of
// courses, resource absences and relaxations, with the initial records of
// the breaks and of the empty relaxation (created through the base's
// services).
#include "school/forms/timetable/FormesScoRelations.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "database/IdentsEcriture.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoRelationsOutils.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco1 {

TS_RESOURCESTRING(RS_RecreationDuMatin, u"Récréation du matin");
TS_RESOURCESTRING(RS_RecreationDeLApresMidi, u"Récréation de l'après-midi");
TS_RESOURCESTRING(RS_RelationCoursRessourceGenreInvalide,
                  u"Relation cours ressource: genre invalide");
TS_RESOURCESTRING(RS_OctetStockeHorsLimites, u"%s : valeur hors limites %d");
TS_RESOURCESTRING(RS_RecreationApresMidiHorsJournee,
                  u"Pas de récréation de l'après-midi : fin de demi-pension %d après la fin de la "
                  u"journée (%d places)");

// The Ident written for number ANumero of ATable: one found needs none of
// the translation's other cases, which only the rest goes through.
uint32_t IdentReferenceEcrite(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                              const TCustomXi* ATableCourante, IPtr<IErreur>& AErreurs) {
  if (ANumero != 0 && ATable)
    if (const uint32_t i = IdentEcrit(ATable, ANumero); i != 0) return i;
  return TraduireNumeroEnIdent(ATable, ANumero, AObligatoire, ATableCourante, AErreurs);
}

// The weeks of a stored domain, the bits of no week cleared.
TypeDomaine DomaineLu(const TypeDomaine& AStocke) {
  TypeDomaine d = AStocke;
  d.FSemaines = TypeDomaine::DepuisValeur(AStocke.ValeurBrute()).FSemaines;
  return d;
}

// --- Plain tables.

struct TypeNetRecreation {
  uint32_t Ident = 0;
  UString Libelle;
  uint32_t Place = 0;
  bool Active = false;
  uint8_t OrigineCreation = 0;
};

struct TypeNetRelationAbsenceRessourceProf {
  uint32_t Ident = 0;
  uint32_t IdentAbsenceRessource = 0;
  uint32_t IdentProf = 0;
};

struct TypeNetRelationCoursEtiquette {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentEtiquetteCours = 0;
  uint32_t Semaine = 0;
};

struct TypeNetRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t IdentCoursNormal = 0;
  uint32_t IdentCoursSubstitut = 0;
  TypeDomaine Domaine;
};

TS_DECRIRE_RECORD(TypeNetRecreation, (Ident, Libelle, Place, Active, OrigineCreation))
TS_DECRIRE_RECORD(TypeNetRelationAbsenceRessourceProf, (Ident, IdentAbsenceRessource, IdentProf))
TS_DECRIRE_RECORD(TypeNetRelationCoursEtiquette, (Ident, IdentCours, IdentEtiquetteCours, Semaine))
TS_DECRIRE_RECORD(TypeNetRelationCoursSubstitut,
                  (Ident, IdentCoursNormal, IdentCoursSubstitut, Domaine))

class TNetRecreation : public TNetXiScoType<TypeRecreation, TypeNetRecreation> {
 public:
  TS_CLASSE(TNetRecreation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

class TNetRelationAbsenceRessourceProf
    : public TNetXiScoType<TypeRelationAbsenceRessourceProf, TypeNetRelationAbsenceRessourceProf> {
 public:
  TS_CLASSE(TNetRelationAbsenceRessourceProf, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentAbsenceRessource", u"NumeroAbsenceRessource",
                    TXiAbsenceRessource::ClasseStatique()));
    r.push_back(Ref(u"IdentProf", u"NumeroProf", TXiProfesseur::ClasseStatique()));
  }
};

class TNetRelationCoursEtiquette
    : public TNetXiScoType<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquette> {
 public:
  TS_CLASSE(TNetRelationCoursEtiquette, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentCours", u"NumeroCours", TXiCours::ClasseStatique()));
    r.push_back(
        Ref(u"IdentEtiquetteCours", u"NumeroEtiquetteCours", TXiEtiquetteCours::ClasseStatique()));
  }
};

class TNetRelationCoursSubstitut
    : public TNetXiScoType<TypeRelationCoursSubstitut, TypeNetRelationCoursSubstitut> {
 public:
  TS_CLASSE(TNetRelationCoursSubstitut, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentCoursNormal", u"NumeroCoursNormal", TXiCours::ClasseStatique()));
    r.push_back(Ref(u"IdentCoursSubstitut", u"NumeroCoursSubstitut", TXiCours::ClasseStatique()));
  }
};

// --- Initial records.

// The morning and afternoon breaks, found by their origin, created through
// the base's break service; both are protected from deletion.
class TGestionnaireArticlesInitiauxRecreation : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TParametresGrille* g = FBaseXiSco->ParametresGrille();
    if (!g) return;
    Recreation(ARechercheSeule, OCR_Matin, Charger(RS_RecreationDuMatin),
               g->GetDebutDemiPension() / 2);
    uint32_t LPlace = 0;
    if (PlaceRecreationApresMidi(g->GetFinDemiPension(), g->GetPlacesParJour(), LPlace)) {
      Recreation(ARechercheSeule, OCR_ApresMidi, Charger(RS_RecreationDeLApresMidi), LPlace);
    } else if (!ARechercheSeule &&
               FBaseXiSco->XiRecreation()->GetRecreationStd(OCR_ApresMidi) == 0) {
      TracerEchecArticleInitial(FBaseXiSco->XiRecreation(), OCR_ApresMidi,
                                Format(RS_RecreationApresMidiHorsJournee,
                                       {g->GetFinDemiPension(), g->GetPlacesParJour()}));
    }
  }

 private:
  void Recreation(bool ARechercheSeule, TypeOrigineCreationRecre AOrigine, const UString& ALibelle,
                  uint32_t APlace) {
    TXiRecreation* t = FBaseXiSco->XiRecreation();
    uint32_t n = t->GetRecreationStd(AOrigine);
    if (n == 0 && !ARechercheSeule) {
      try {
        if (IPtr<IServiceRecreation> s = Service<IServiceRecreation>(FBaseXiSco))
          s->Creer(ALibelle, APlace, false, AOrigine, n);
      } catch (...) {
        n = 0;
        TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
      }
    }
    if (n != 0) t->MarquerNonSupprimable(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

// The empty relaxation: the empty class and the empty subject, no diagnostic.
// It waits for them: while either is absent (its own creation failed, and
// said so), none is tried.
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void PreparerArticlesInitiaux(bool ARechercheSeule) override {
    TXiRelationAssouplissementMatiereRessource* t =
        FBaseXiSco->XiRelationAssouplissementMatiereRessource();
    uint32_t n = t->GetNumeroStd(OCRAMR_Vide);
    const bool LReferencesPresentes =
        FBaseXiSco->XiClasse()->ArticleExiste(FBaseXiSco->XiClasse()->NumeroClasseVide()) &&
        FBaseXiSco->XiMatiere()->ArticleExiste(FBaseXiSco->XiMatiere()->NumeroMatiereVide());
    if (n == 0 && !ARechercheSeule && LReferencesPresentes) {
      try {
        if (auto s = GetServiceRelationAssouplissementMatiereRessource(FBaseXiSco)) {
          TypeRelationAssouplissementMatiereRessource m;
          t->ValeursParDefaut(m);
          m.OrigineCreation = OCRAMR_Vide;
          m.Diagnostic = DiagAucun;
          m.GenreRessource = TypeGenreRessource::Classe;
          m.NumeroRessource = FBaseXiSco->XiClasse()->NumeroClasseVide();
          m.NumeroMatiere = FBaseXiSco->XiMatiere()->NumeroMatiereVide();
          s->CreerSurModele(m, n);
        }
      } catch (...) {
        n = 0;
        TracerEchecArticleInitial(t, OCRAMR_Vide, MessageDe(std::current_exception(), u"?"));
      }
    }
    t->SetNumeroRelationVide(n);
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

}  // namespace relsco1

bool PlaceRecreationApresMidi(uint32_t AFinDemiPension, uint32_t APlacesParJour, uint32_t& APlace) {
  if (APlacesParJour < AFinDemiPension) return false;
  APlace = AFinDemiPension + (APlacesParJour - AFinDemiPension) / 2;
  return true;
}

// --- Course relations.

template <class TNet>
void TNetRelationCours_Base<TNet>::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(relsco1::Ref(u"IdentCoursPere", u"NumeroCoursPere", TXiCours::ClasseStatique()));
  r.push_back(relsco1::Ref(u"IdentCoursFils", u"NumeroCoursFils", TXiCours::ClasseStatique()));
}

template <class TNet>
void TNetRelationCours_Base<TNet>::DonnerPereAuFils(const TypeRelationCours& ARelation,
                                                    bool AModificationBrute) {
  TXiCours* LCours = this->BaseXiSco() ? this->BaseXiSco()->XiCours() : nullptr;
  if (!LCours || ARelation.NumeroCoursFils == 0) return;
  TypeCours c;
  if (!LCours->Lire(ARelation.NumeroCoursFils, c)) return;
  c.NumeroCoursPere = ARelation.NumeroCoursPere;
  if (AModificationBrute)
    LCours->DoModifier(ARelation.NumeroCoursFils, &c);
  else
    LCours->Modifier(ARelation.NumeroCoursFils, c);
}

template <class TNet>
void TNetRelationCours_Base<TNet>::ApresCreationLecture(const void*, uint32_t ANumero,
                                                        IPtr<IErreur>&, void*) {
  TypeRelationCours r;
  if (this->GetTable() && this->GetTable()->LireArticle(ANumero, &r)) DonnerPereAuFils(r, true);
}

template <class TNet>
void TNetRelationCours_Base<TNet>::ApresModificationTable(int32_t AMode, uint32_t ANumero) {
  if (AMode != 2) {
    TypeRelationCours r;
    if (this->GetTable() && this->GetTable()->LireArticle(ANumero, &r)) DonnerPereAuFils(r, false);
  }
  TFormeStockeeGenerique<TypeRelationCours, TNet, TNetXiSco>::ApresModificationTable(AMode,
                                                                                     ANumero);
}

template class TNetRelationCours_Base<TypeNetRelationCours>;

// --- Course resources.

void TNetRelationCoursRessource::ConvertirDepuisNet(const TypeNetRelationCoursRessource& s,
                                                    TypeRelationCoursRessource& m, IPtr<IErreur>& e,
                                                    int32_t) {
  TBaseXiSco* b = BaseXiSco();
  m.Ident = s.Ident;
  m.NomGroupe = s.NomGroupe;
  m.DomaineRelation = relsco1::DomaineLu(s.DomaineRelation);
  m.RessourceObligatoire = s.RessourceObligatoire;
  m.NumeroCours =
      TraduireIdentEnNumero(b ? b->XiCours() : nullptr, s.IdentCours, true, GetTable(), e);
  TXiClientServeur_* LTable = nullptr;
  TypeGenreRessource g;
  if (relsco1::GenreRessourceValide(s.GenreRessource, g)) {
    m.GenreRessource = g;
    LTable = relsco1::TableDeRessource(b, g);
  } else {
    ErreurConversionLecture(e, Charger(relsco1::RS_RelationCoursRessourceGenreInvalide));
  }
  m.NumeroRessource = TraduireIdentEnNumero(LTable, s.IdentRessource, true, GetTable(), e);
  m.NumeroAlternance = TraduireIdentEnNumero(b ? b->XiAlternance() : nullptr, s.IdentAlternance,
                                             true, GetTable(), e);
  m.NumeroPonderation = TraduireIdentEnNumero(b ? b->XiPonderation() : nullptr, s.IdentPonderation,
                                              false, GetTable(), e);
  m.NumeroMatiere =
      TraduireIdentEnNumero(b ? b->XiMatiere() : nullptr, s.IdentMatiere, true, GetTable(), e);
}

void TNetRelationCoursRessource::ConvertirVersNet(const TypeRelationCoursRessource& m,
                                                  TypeNetRelationCoursRessource& s,
                                                  IPtr<IErreur>& e, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  const TCustomXi* t = GetTable();
  s.Ident = m.Ident;
  s.NomGroupe = m.NomGroupe;
  s.DomaineRelation = m.DomaineRelation;
  s.RessourceObligatoire = m.RessourceObligatoire;
  s.GenreRessource = static_cast<uint8_t>(m.GenreRessource);
  using relsco1::IdentReferenceEcrite;
  s.IdentCours = IdentReferenceEcrite(b ? b->XiCours() : nullptr, m.NumeroCours, true, t, e);
  s.IdentRessource = IdentReferenceEcrite(relsco1::TableDeRessource(b, m.GenreRessource),
                                          m.NumeroRessource, true, t, e);
  s.IdentAlternance =
      IdentReferenceEcrite(b ? b->XiAlternance() : nullptr, m.NumeroAlternance, true, t, e);
  s.IdentPonderation =
      IdentReferenceEcrite(b ? b->XiPonderation() : nullptr, m.NumeroPonderation, false, t, e);
  s.IdentMatiere = IdentReferenceEcrite(b ? b->XiMatiere() : nullptr, m.NumeroMatiere, true, t, e);
}

// --- Relaxations.

void TNetRelationAssouplissementMatiereRessource::ConvertirDepuisNet(
    const TypeNetRelationAssouplissementMatiereRessource& s,
    TypeRelationAssouplissementMatiereRessource& m, IPtr<IErreur>& e, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  m.Ident = s.Ident;
  if (s.OrigineCreation <= OCRAMR_Vide)
    m.OrigineCreation =
        static_cast<TypeOrigineCreationRelationAssouplissementMatiereRessource>(s.OrigineCreation);
  else
    ErreurConversionLecture(e, Format(relsco1::RS_OctetStockeHorsLimites,
                                      {UString(u"OrigineCreation"), int32_t(s.OrigineCreation)}));
  if (s.Diagnostic <= InfoType<TypeDiagnostic>()->Max)
    m.Diagnostic = static_cast<TypeDiagnostic>(s.Diagnostic);
  else
    ErreurConversionLecture(e, Format(relsco1::RS_OctetStockeHorsLimites,
                                      {UString(u"Diagnostic"), int32_t(s.Diagnostic)}));
  m.NumeroMatiere =
      TraduireIdentEnNumero(b ? b->XiMatiere() : nullptr, s.IdentMatiere, true, GetTable(), e);
  TypeGenreRessource g;
  if (!relsco1::GenreRessourceValide(s.GenreRessource, g)) {
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.GenreRessource = g;
  m.NumeroRessource =
      TraduireIdentEnNumero(relsco1::TableDeRessource(b, g), s.IdentRessource, true, GetTable(), e);
}

void TNetRelationAssouplissementMatiereRessource::ConvertirVersNet(
    const TypeRelationAssouplissementMatiereRessource& m,
    TypeNetRelationAssouplissementMatiereRessource& s, IPtr<IErreur>& e, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  s.Ident = m.Ident;
  s.OrigineCreation = m.OrigineCreation;
  s.Diagnostic = m.Diagnostic;
  s.GenreRessource = static_cast<uint8_t>(m.GenreRessource);
  s.IdentMatiere =
      TraduireNumeroEnIdent(b ? b->XiMatiere() : nullptr, m.NumeroMatiere, true, GetTable(), e);
  TypeGenreRessource g;
  if (!relsco1::GenreRessourceValide(s.GenreRessource, g)) {
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource = TraduireNumeroEnIdent(relsco1::TableDeRessource(b, g), m.NumeroRessource, true,
                                           GetTable(), e);
}

// --- Services.

IPtr<IServiceRelationAssouplissementMatiereRessource>
GetServiceRelationAssouplissementMatiereRessource(const TBaseXi* ABase) {
  return Service<IServiceRelationAssouplissementMatiereRessource>(ABase);
}
IPtr<IServiceRelationAssouplissementMatiereRessource>
GetServiceRelationAssouplissementMatiereRessource(const TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceRelationAssouplissementMatiereRessource>();
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRecreation() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"RECREATION", &TXiRecreation::ClasseStatique(),
                           &ConstruireForme<relsco1::TNetRecreation>,
                           {relsco1::K24, relsco1::K24, relsco1::K24, relsco1::K24});
    r.Createur = &relsco1::Creer<relsco1::TGestionnaireArticlesInitiauxRecreation>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationAbsenceRessourceProf() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONABSENCERESSOURCEPROF", &TXiRelationAbsenceRessourceProf::ClasseStatique(),
      &ConstruireForme<relsco1::TNetRelationAbsenceRessourceProf>,
      {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationAssouplissementMatiereRessource() {
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
                           &TXiRelationAssouplissementMatiereRessource::ClasseStatique(),
                           &ConstruireForme<TNetRelationAssouplissementMatiereRessource>,
                           {relsco1::K20, relsco1::KToutes, relsco1::K20, relsco1::KToutes});
    r.Createur = &relsco1::Creer<
        relsco1::TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationCours() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONCOURS", &TXiRelationCours::ClasseStatique(), &ConstruireForme<TNetRelationCours>,
      {relsco1::KToutes, relsco1::KToutes, relsco1::KToutes, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationCoursEtiquette() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCOURSETIQUETTE", &TXiRelationCoursEtiquette::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationCoursEtiquette>,
                    {relsco1::K20, relsco1::KToutes, TypeVersion{10, 0, 0, 0}, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationCoursRessource() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCOURSRESSOURCE", &TXiRelationCoursRessource::ClasseStatique(),
                    &ConstruireForme<TNetRelationCoursRessource>,
                    {relsco1::K20, relsco1::KToutes, TypeVersion{9, 0, 0, 0}, relsco1::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationCoursSubstitut() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCOURSSUBSTITUT", &TXiRelationCoursSubstitut::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationCoursSubstitut>,
                    {relsco1::K20, relsco1::KToutes, TypeVersion{8, 0, 1, 0}, relsco1::KToutes});
  return d;
}

void AjouterDeclarationsRelations(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationRecreation(), &DeclarationRelationAbsenceRessourceProf(),
        &DeclarationRelationAssouplissementMatiereRessource(), &DeclarationRelationCours(),
        &DeclarationRelationCoursEtiquette(), &DeclarationRelationCoursRessource(),
        &DeclarationRelationCoursSubstitut()})
    AListe.push_back(d);
}

}  // namespace tessaron
