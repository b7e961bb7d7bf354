// The stored forms of the association tables of groups, class parts,
// subjects and MEF and the GEP mirrors: the mothers of the subject-MEF
// relations rebuilt on every read and the older links between class parts.
#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoRelationsClassesGroupes.h"
#include "school/forms/structure/FormesScoRelationsOutils.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco2 {

TS_RESOURCESTRING(RS_SuppressionLiensPhysiquesEleves,
                  u"Suppression des liens physique liés aux élèves");

struct TypeNetRelationGroupeComposante {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentComposante = 0;
  uint8_t GenreComposante = 0;
};

struct TypeNetRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  uint8_t GenreRelationRessourceGEP = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentDivision = 0;
};

struct TypeNetRelationMatiereMatiereGEP {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMatiereGEP = 0;
  UString CodeMatiereGEP;
  UString MatriculeMatiereGEP;
};

struct TypeNetRelationMatiereMEFGEP {
  uint32_t Ident = 0;
  uint32_t IdentMatiereGEP = 0;
  uint32_t IdentMEFGEP = 0;
  uint32_t DureeService = 0;
  uint32_t DureeMinimum = 0;
  uint32_t DureeMaximum = 0;
  uint32_t DureeDedoublee = 0;
  uint8_t ModaliteDElection = 0;
};

struct TypeNetRelationProfesseurProfesseurGEP {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentProfesseurGEP = 0;
  UString NumeroIndividuGEP;
};

TS_DECRIRE_RECORD(TypeNetRelationGroupeComposante,
                  (Ident, IdentGroupe, IdentComposante, GenreComposante))
TS_DECRIRE_RECORD(TypeNetRelationGroupeDivisionGEP,
                  (Ident, GenreRelationRessourceGEP, IdentGroupe, IdentDivision))
TS_DECRIRE_RECORD(TypeNetRelationMatiereMatiereGEP,
                  (Ident, IdentMatiere, IdentMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP))
TS_DECRIRE_RECORD(TypeNetRelationMatiereMEFGEP,
                  (Ident, IdentMatiereGEP, IdentMEFGEP, DureeService, DureeMinimum, DureeMaximum,
                   DureeDedoublee, ModaliteDElection))
TS_DECRIRE_RECORD(TypeNetRelationProfesseurProfesseurGEP,
                  (Ident, IdentProfesseur, IdentProfesseurGEP, NumeroIndividuGEP))

// The component is a class for the kind Classe, a class part for any other.
class TNetRelationGroupeComposante
    : public TNetXiScoType<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante> {
 public:
  TS_CLASSE(TNetRelationGroupeComposante, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentGroupe", u"NumeroGroupe", TXiGroupe::ClasseStatique()));
  }
  void ApresConversionDepuisNet(const TypeNetRelationGroupeComposante& s,
                                TypeRelationGroupeComposante& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.NumeroComposante = TraduireIdentEnNumero(Composantes(s.GenreComposante), s.IdentComposante,
                                               true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeRelationGroupeComposante& m,
                              TypeNetRelationGroupeComposante& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    s.IdentComposante = TraduireNumeroEnIdent(Composantes(static_cast<uint8_t>(m.GenreComposante)),
                                              m.NumeroComposante, true, GetTable(), e);
  }

 private:
  TXiClientServeur_* Composantes(uint8_t AGenre) const {
    TBaseXiSco* b = BaseXiSco();
    if (!b) return nullptr;
    if (AGenre == static_cast<uint8_t>(TypeGenreRessource::Classe)) return b->XiClasse();
    return b->XiPartieDeClasse();
  }
};

// The group is a GEP group for tgr_GroupeComposante, a GEP division otherwise.
class TNetRelationGroupeDivisionGEP
    : public TNetXiScoType<TypeRelationGroupeDivisionGEP, TypeNetRelationGroupeDivisionGEP> {
 public:
  TS_CLASSE(TNetRelationGroupeDivisionGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentDivision", u"NumeroDivision", TXiDivisionGEP::ClasseStatique()));
  }
  void ApresConversionDepuisNet(const TypeNetRelationGroupeDivisionGEP& s,
                                TypeRelationGroupeDivisionGEP& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.NumeroGroupe = TraduireIdentEnNumero(Groupes(s.GenreRelationRessourceGEP), s.IdentGroupe,
                                           true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeRelationGroupeDivisionGEP& m,
                              TypeNetRelationGroupeDivisionGEP& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    s.IdentGroupe =
        TraduireNumeroEnIdent(Groupes(static_cast<uint8_t>(m.GenreRelationRessourceGEP)),
                              m.NumeroGroupe, true, GetTable(), e);
  }

 private:
  TXiClientServeur_* Groupes(uint8_t AGenre) const {
    TBaseXiSco* b = BaseXiSco();
    if (!b) return nullptr;
    if (AGenre == tgr_GroupeComposante) return b->XiGroupeGEP();
    return b->XiDivisionGEP();
  }
};

class TNetRelationMatiereMatiereGEP
    : public TNetXiScoType<TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEP> {
 public:
  TS_CLASSE(TNetRelationMatiereMatiereGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
    r.push_back(Ref(u"IdentMatiereGEP", u"NumeroMatiereGEP", TXiMatiereGEP::ClasseStatique()));
  }
};

class TNetRelationMatiereMEFGEP
    : public TNetXiScoType<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEP> {
 public:
  TS_CLASSE(TNetRelationMatiereMEFGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentMatiereGEP", u"NumeroMatiereGEP", TXiMatiereGEP::ClasseStatique()));
    r.push_back(Ref(u"IdentMEFGEP", u"NumeroMEFGEP", TXiMEFGEP::ClasseStatique()));
  }
};

class TNetRelationProfesseurProfesseurGEP
    : public TNetXiScoType<TypeRelationProfesseurProfesseurGEP,
                           TypeNetRelationProfesseurProfesseurGEP> {
 public:
  TS_CLASSE(TNetRelationProfesseurProfesseurGEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
    r.push_back(
        Ref(u"IdentProfesseurGEP", u"NumeroProfesseurGEP", TXiProfesseurGEP::ClasseStatique()));
  }
};

// The partition of a class part; 0 when the part or the base is missing.
uint32_t PartitionDePartie(TBaseXiSco* ABase, uint32_t APartie) {
  TypePartieDeClasse p;
  if (!ABase || APartie == 0 || !ABase->XiPartieDeClasse()->Lire(APartie, p)) return 0;
  return p.NumeroPartition;
}

bool PartitionGaev(TBaseXiSco* ABase, uint32_t APartition) {
  return ABase && APartition != 0 && ABase->XiPartition()->EstPartitionGaev(APartition);
}

}  // namespace relsco2

// --- Subject-MEF relations.

void TNetRelationMatiereMEF::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(relsco2::Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentMEF", u"NumeroMEF", TXiMEF::ClasseStatique()));
  r.push_back(
      relsco2::Ref(u"IdentPonderation", u"NumeroPonderation", TXiPonderation::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique(),
                           false));
}

void TNetRelationMatiereMEF::ApresConversionDepuisNet(const TypeNetRelationMatiereMEF& s,
                                                      TypeRelationMatiereMEF& m, IPtr<IErreur>& e,
                                                      int32_t AMode) {
  // A new article of the file: its mother may not be read yet.
  if (AMode == 0 && EtatPresent(CEtatLectureEnCours)) {
    m.NumeroRelationMere = 0;
    return;
  }
  m.NumeroRelationMere =
      TraduireIdentEnNumero(GetTable(), s.IdentRelationMere, false, GetTable(), e);
}

void TNetRelationMatiereMEF::ApresConversionVersNet(const TypeRelationMatiereMEF& m,
                                                    TypeNetRelationMatiereMEF& s, IPtr<IErreur>& e,
                                                    uint32_t ANumero, int32_t) {
  s.EstMere = ANumero != 0 && m.NumeroRelationMere == ANumero;
  s.IdentRelationMere =
      TraduireNumeroEnIdent(GetTable(), m.NumeroRelationMere, false, GetTable(), e);
}

void TNetRelationMatiereMEF::ApresCreationLecture(const void* AStocke, uint32_t ANumero,
                                                  IPtr<IErreur>&, void*) {
  if (!AStocke || !static_cast<const TypeNetRelationMatiereMEF*>(AStocke)->EstMere || !GetTable())
    return;
  TypeRelationMatiereMEF r;
  if (!GetTable()->LireArticle(ANumero, &r)) return;
  r.NumeroRelationMere = ANumero;
  GetTable()->DoModifier(ANumero, &r);
}

void TNetRelationRelationsMatiereMEF::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(relsco2::Ref(u"IdentRelationMere", u"NumeroRelationMere",
                           TXiRelationMatiereMEF::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentRelationFille", u"NumeroRelationFille",
                           TXiRelationMatiereMEF::ClasseStatique()));
}

void TNetRelationRelationsMatiereMEF::ApresCreationLecture(const void*, uint32_t ANumero,
                                                           IPtr<IErreur>&, void*) {
  TBaseXiSco* b = BaseXiSco();
  TypeRelationRelationsMatiereMEF r;
  if (!b || !GetTable() || !GetTable()->LireArticle(ANumero, &r)) return;
  TXiRelationMatiereMEF* LRelations = b->XiRelationMatiereMEF();
  TypeRelationMatiereMEF f;
  if (r.NumeroRelationFille == 0 || !LRelations->Lire(r.NumeroRelationFille, f)) return;
  f.NumeroRelationMere = r.NumeroRelationMere;
  LRelations->DoModifier(r.NumeroRelationFille, &f);
}

// --- Links between class parts.

void ReferencesRelationPartiesDeClasse(std::vector<TReferenceStockee>& r) {
  r.push_back(relsco2::Ref(u"IdentPartie1", u"NumeroPartie1", TXiPartieDeClasse::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentPartie2", u"NumeroPartie2", TXiPartieDeClasse::ClasseStatique()));
}

void TNetRelationPartiesDeClasseAvant2400::ApresConversionDepuisNet(
    const TypeNetRelationPartiesDeClasseAvant2400& s, TypeRelationPartiesDeClasse& m,
    IPtr<IErreur>& e, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  const uint32_t p1 = relsco2::PartitionDePartie(b, m.NumeroPartie1);
  const uint32_t p2 = relsco2::PartitionDePartie(b, m.NumeroPartie2);
  m.Obligatoire = relsco2::PartitionGaev(b, p1) || relsco2::PartitionGaev(b, p2);
  if (!s.CreationManuelle && p1 != 0 && p1 == p2)
    e = Nouveau<TErreurAbandonLectureArticle>(Charger(relsco2::RS_SuppressionLiensPhysiquesEleves));
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationGroupeComposante() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONGROUPECOMPOSANTE", &TXiRelationGroupeComposante::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationGroupeComposante>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationGroupeDivisionGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONGROUPEDIVISIONGEP", &TXiRelationGroupeDivisionGEP::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationGroupeDivisionGEP>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationMatiereMatiereGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONMATIEREMATIEREGEP", &TXiRelationMatiereMatiereGEP::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationMatiereMatiereGEP>,
                    {relsco2::K20, relsco2::KToutes, TypeVersion{12, 0, 0, 0}, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationMatiereMEF() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONMATIEREMEF", &TXiRelationMatiereMEF::ClasseStatique(),
                    &ConstruireForme<TNetRelationMatiereMEF>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationMatiereMEFGEP() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONMATIEREMEFGEP", &TXiRelationMatiereMEFGEP::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationMatiereMEFGEP>,
                    {relsco2::K20, relsco2::KToutes, relsco2::KToutes, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPartiesDeClasse() {
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"RELATIONPARTIESDECLASSE", &TXiRelationPartiesDeClasse::ClasseStatique(),
                      &ConstruireForme<TNetRelationPartiesDeClasse>,
                      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetRelationPartiesDeClasseAvant2400>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfesseurProfesseurGEP() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFESSEURPROFESSEURGEP", &TXiRelationProfesseurProfesseurGEP::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfesseurProfesseurGEP>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationRelationsMatiereMEF() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONRELATIONSMATIEREMEF", &TXiRelationRelationsMatiereMEF::ClasseStatique(),
      &ConstruireForme<TNetRelationRelationsMatiereMEF>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

}  // namespace tessaron
