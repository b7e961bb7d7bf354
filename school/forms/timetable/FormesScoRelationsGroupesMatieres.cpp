// The stored forms of the timetable association tables of groups, class
// parts, subjects and MEF, teachers, staff and the GEP mirrors: the mothers
// of the subject-MEF relations rebuilt on every read, the older links between
// class parts, the staff resources by kind and their converter for files
// below 21.0.0.0.
#include <algorithm>
#include <array>
#include <exception>

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/timetable/FormesScoRelations.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessourceAffectation.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "valeurs/Duree.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco2 {

// Gives each association table a stored record, a form that converts it and a declaration that
// ties both to the table's name. Many forms only list their references and leave the rest to the
// generic conversion; where the target table depends on a kind, two hooks translate that link by
// hand. Mothers of subject-MEF relations are left at 0 while a file is read and set once the
// articles exist. Links between class parts have a second form for an older layout, and staff
// resources register a converter for files below 21. The declarations are function-local statics
// whose addresses go into the caller's list.
TS_RESOURCESTRING(RS_SuppressionLiensPhysiquesEleves,
                  u"Suppression des liens physique liés aux élèves");
TS_RESOURCESTRING(RS_AffectationPersonnelImpossible,
                  u"Liens du personnel aux classes : service d'affectation indisponible");

const TypeVersion KToutes;
const TypeVersion K20{20, 0, 0, 0};
const TypeVersion K24{24, 0, 0, 0};

// Describes one link: the Ident field of the record, the Numero field of the article and the class
// of the table they point into. The field names are plain text that the compiler can't check, so
// renaming a field means changing its string too. A link is mandatory unless the last argument
// says otherwise.
TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                      bool AObligatoire = true) {
  // Only the address of the class is kept, so the class must outlive the description. The callers
  // pass the result of ClasseStatique().
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

struct TypeNetRelationGroupeComposante {
  uint32_t Ident = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentComposante = 0;
  // Stored after the Ident it qualifies, so IdentComposante can't be translated until the whole
  // row is in hand.
  uint8_t GenreComposante = 0;
};

struct TypeNetRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  // Tells which table IdentGroupe belongs to. IdentDivision doesn't depend on it.
  uint8_t GenreRelationRessourceGEP = 0;
  uint32_t IdentGroupe = 0;
  uint32_t IdentDivision = 0;
};

struct TypeNetRelationInspecteurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentDiscipline = 0;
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

struct TypeNetRelationProfAHE {
  uint32_t Ident = 0;
  uint32_t IdentAHE = 0;
  uint32_t IdentProfesseur = 0;
  TypeDuree DureeAHE;
};

struct TypeNetRelationProfesseurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentDiscipline = 0;
  TypeDuree ApportHoraire;
};

// Both Idents point into the same table, that of the forecast teachers; only the field names tell
// father from son.
struct TypeNetRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
};

struct TypeNetRelationProfesseurProfesseurGEP {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentProfesseurGEP = 0;
  UString NumeroIndividuGEP;
};

struct TypeNetRelationProfMatiere {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentMatiere = 0;
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};

struct TypeNetRelationProfNiveau {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentNiveau = 0;
  // Unsigned in the file but signed in the article, so the form copies it by hand with a cast, as
  // it does for NombreMaxClasses.
  uint32_t Ordre = 0;
  uint32_t NombreMaxClasses = 0;
  bool CreationManuelle = false;
};

struct TypeNetRelationProfPoleDisciplinaire {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentPole = 0;
};

struct TypeNetRelationProfsIncompatibles {
  uint32_t Ident = 0;
  uint32_t IdentProf1 = 0;
  uint32_t IdentProf2 = 0;
};

struct TypeNetRelationRemplacantMatiere {
  uint32_t Ident = 0;
  uint32_t IdentRemplacant = 0;
  uint32_t IdentMatiere = 0;
};

// Each description repeats the fields of its struct in the same order, and that order is the
// stored layout. They stand before the forms because the form templates below are built on these
// records.
TS_DECRIRE_RECORD(TypeNetRelationGroupeComposante,
                  (Ident, IdentGroupe, IdentComposante, GenreComposante))
TS_DECRIRE_RECORD(TypeNetRelationGroupeDivisionGEP,
                  (Ident, GenreRelationRessourceGEP, IdentGroupe, IdentDivision))
TS_DECRIRE_RECORD(TypeNetRelationInspecteurDiscipline, (Ident, IdentInspecteur, IdentDiscipline))
TS_DECRIRE_RECORD(TypeNetRelationMatiereMatiereGEP,
                  (Ident, IdentMatiere, IdentMatiereGEP, CodeMatiereGEP, MatriculeMatiereGEP))
TS_DECRIRE_RECORD(TypeNetRelationMatiereMEFGEP,
                  (Ident, IdentMatiereGEP, IdentMEFGEP, DureeService, DureeMinimum, DureeMaximum,
                   DureeDedoublee, ModaliteDElection))
TS_DECRIRE_RECORD(TypeNetRelationProfAHE, (Ident, IdentAHE, IdentProfesseur, DureeAHE))
TS_DECRIRE_RECORD(TypeNetRelationProfesseurDiscipline,
                  (Ident, IdentProfesseur, IdentDiscipline, ApportHoraire))
TS_DECRIRE_RECORD(TypeNetRelationProfesseurPrevisionnel, (Ident, IdentPere, IdentFils))
TS_DECRIRE_RECORD(TypeNetRelationProfesseurProfesseurGEP,
                  (Ident, IdentProfesseur, IdentProfesseurGEP, NumeroIndividuGEP))
TS_DECRIRE_RECORD(TypeNetRelationProfMatiere,
                  (Ident, IdentProf, IdentMatiere, MatierePrincipale, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetRelationProfNiveau,
                  (Ident, IdentProf, IdentNiveau, Ordre, NombreMaxClasses, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetRelationProfPoleDisciplinaire, (Ident, IdentProf, IdentPole))
TS_DECRIRE_RECORD(TypeNetRelationProfsIncompatibles, (Ident, IdentProf1, IdentProf2))
TS_DECRIRE_RECORD(TypeNetRelationRemplacantMatiere, (Ident, IdentRemplacant, IdentMatiere))

// The component is a class for the kind Classe, a class part for any other.
class TNetRelationGroupeComposante
    : public TNetXiScoType<TypeRelationGroupeComposante, TypeNetRelationGroupeComposante> {
 public:
  TS_CLASSE(TNetRelationGroupeComposante, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Only the group has one fixed table. The component is left out on purpose and handled by the
  // two hooks below.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentGroupe", u"NumeroGroupe", TXiGroupe::ClasseStatique()));
  }
  // Runs after the generic conversion and fills the one number that had no declared reference.
  // With the kind Classe, IdentComposante 14 is looked up among the classes; with another kind,
  // the same 14 is looked up among the class parts. A failure is reported through e.
  void ApresConversionDepuisNet(const TypeNetRelationGroupeComposante& s,
                                TypeRelationGroupeComposante& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.NumeroComposante = TraduireIdentEnNumero(Composantes(s.GenreComposante), s.IdentComposante,
                                               true, GetTable(), e);
  }
  // The mirror of the read. Only the Ident is set here; the cast brings the in-memory kind down to
  // the byte that Composantes expects.
  void ApresConversionVersNet(const TypeRelationGroupeComposante& m,
                              TypeNetRelationGroupeComposante& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    s.IdentComposante = TraduireNumeroEnIdent(Composantes(static_cast<uint8_t>(m.GenreComposante)),
                                              m.NumeroComposante, true, GetTable(), e);
  }

 private:
  // Both directions ask this one method for the table, so reading and writing can't disagree about
  // what a kind means. A new kind with its own table has to be added here, otherwise it falls to
  // the class parts.
  TXiClientServeur_* Composantes(uint8_t AGenre) const {
    TBaseXiSco* b = BaseXiSco();
    // Without a school base there is no table to return, and the translation is then called with a
    // null target.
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
  // The division is always a GEP division and so can be declared. The other end changes table with
  // the kind.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentDivision", u"NumeroDivision", TXiDivisionGEP::ClasseStatique()));
  }
  // When the kind is not tgr_GroupeComposante, NumeroGroupe holds the number of a division, so
  // both ends of the relation are then divisions. Code that uses NumeroGroupe must look at the
  // kind first.
  void ApresConversionDepuisNet(const TypeNetRelationGroupeDivisionGEP& s,
                                TypeRelationGroupeDivisionGEP& m, IPtr<IErreur>& e,
                                int32_t) override {
    m.NumeroGroupe = TraduireIdentEnNumero(Groupes(s.GenreRelationRessourceGEP), s.IdentGroupe,
                                           true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeRelationGroupeDivisionGEP& m,
                              TypeNetRelationGroupeDivisionGEP& s, IPtr<IErreur>& e, uint32_t,
                              int32_t) override {
    // Goes through Groupes with the same kind as the read, so the Ident written is found again in
    // the table it came from.
    s.IdentGroupe =
        TraduireNumeroEnIdent(Groupes(static_cast<uint8_t>(m.GenreRelationRessourceGEP)),
                              m.NumeroGroupe, true, GetTable(), e);
  }

 private:
  // The single place where a kind becomes a table, for reading and writing alike. It returns null
  // when there is no school base.
  TXiClientServeur_* Groupes(uint8_t AGenre) const {
    TBaseXiSco* b = BaseXiSco();
    if (!b) return nullptr;
    if (AGenre == tgr_GroupeComposante) return b->XiGroupeGEP();
    return b->XiDivisionGEP();
  }
};

// No hook is needed: both ends have one fixed table, and the generic conversion translates them
// from the list below.
class TNetRelationInspecteurDiscipline
    : public TNetXiScoType<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDiscipline> {
 public:
  TS_CLASSE(TNetRelationInspecteurDiscipline, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Neither call passes the last argument of Ref, so the inspector and the discipline are both
  // mandatory.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        Ref(u"IdentInspecteur", u"NumeroInspecteur", TXiInspecteurPedagogique::ClasseStatique()));
    r.push_back(Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique()));
  }
};

// Links a subject to its GEP counterpart. The code and the matricule are stored as text beside the
// Ident and are not references, so they don't appear in the list.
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
  // The targets are the GEP tables, TXiMatiereGEP and TXiMEFGEP, not the TXiMatiere and TXiMEF
  // used by TNetRelationMatiereMEF. The Idents of the two families must not be mixed.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentMatiereGEP", u"NumeroMatiereGEP", TXiMatiereGEP::ClasseStatique()));
    r.push_back(Ref(u"IdentMEFGEP", u"NumeroMEFGEP", TXiMEFGEP::ClasseStatique()));
  }
};

class TNetRelationProfAHE : public TNetXiScoType<TypeRelationProfAHE, TypeNetRelationProfAHE> {
 public:
  TS_CLASSE(TNetRelationProfAHE, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentAHE", u"NumeroAHE", TXiAHE::ClasseStatique()));
    r.push_back(Ref(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
  }
};

// ApportHoraire is not a reference, so only the teacher and the discipline need translating here.
class TNetRelationProfesseurDiscipline
    : public TNetXiScoType<TypeRelationProfesseurDiscipline, TypeNetRelationProfesseurDiscipline> {
 public:
  TS_CLASSE(TNetRelationProfesseurDiscipline, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique()));
  }
};

class TNetRelationProfesseurPrevisionnel
    : public TNetXiScoType<TypeRelationProfesseurPrevisionnel,
                           TypeNetRelationProfesseurPrevisionnel> {
 public:
  TS_CLASSE(TNetRelationProfesseurPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Father and son go through the same class, so exchanging the two Numero names would compile and
  // silently reverse every link.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentPere", u"NumeroPere", TXiProfesseurPrevisionnel::ClasseStatique()));
    r.push_back(Ref(u"IdentFils", u"NumeroFils", TXiProfesseurPrevisionnel::ClasseStatique()));
  }
};

// NumeroIndividuGEP is text kept beside the link. It takes no part in finding the GEP teacher,
// which is done by IdentProfesseurGEP.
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

// The two flags are plain values and only the ends of the link are references. Nothing here checks
// that a teacher has a single main subject.
class TNetRelationProfMatiere
    : public TNetXiScoType<TypeRelationProfMatiere, TypeNetRelationProfMatiere> {
 public:
  TS_CLASSE(TNetRelationProfMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentProf", u"NumeroProf", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  }
};

// Ordre and NombreMaxClasses: Integer in memory, Cardinal in the file, copied
// bit for bit.
class TNetRelationProfNiveau
    : public TNetXiScoType<TypeRelationProfNiveau, TypeNetRelationProfNiveau> {
 public:
  TS_CLASSE(TNetRelationProfNiveau, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentProf", u"NumeroProf", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentNiveau", u"NumeroNiveau", TXiNiveau::ClasseStatique()));
  }
  void ApresConversionDepuisNet(const TypeNetRelationProfNiveau& s, TypeRelationProfNiveau& m,
                                IPtr<IErreur>&, int32_t) override {
    // The cast keeps the bit pattern: a stored 4294967295 becomes -1 in memory, and the write
    // below turns -1 back into 4294967295.
    m.Ordre = static_cast<int32_t>(s.Ordre);
    m.NombreMaxClasses = static_cast<int32_t>(s.NombreMaxClasses);
  }
  // Must cast the same two fields as the read. If one of them were handled on one side only, a
  // negative value would not survive a write followed by a read.
  void ApresConversionVersNet(const TypeRelationProfNiveau& m, TypeNetRelationProfNiveau& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.Ordre = static_cast<uint32_t>(m.Ordre);
    s.NombreMaxClasses = static_cast<uint32_t>(m.NombreMaxClasses);
  }
};

class TNetRelationProfPoleDisciplinaire
    : public TNetXiScoType<TypeRelationProfPoleDisciplinaire,
                           TypeNetRelationProfPoleDisciplinaire> {
 public:
  TS_CLASSE(TNetRelationProfPoleDisciplinaire, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentProf", u"NumeroProf", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentPole", u"NumeroPole", TXiPoleDisciplinaire::ClasseStatique()));
  }
};

class TNetRelationProfsIncompatibles
    : public TNetXiScoType<TypeRelationProfsIncompatibles, TypeNetRelationProfsIncompatibles> {
 public:
  TS_CLASSE(TNetRelationProfsIncompatibles, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Both ends are teachers and the form gives the pair no order: (3, 8) and (8, 3) are two
  // different rows here. Code that looks for an incompatibility can't rely on this form to have
  // normalised it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentProf1", u"NumeroProf1", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentProf2", u"NumeroProf2", TXiProfesseur::ClasseStatique()));
  }
};

class TNetRelationRemplacantMatiere
    : public TNetXiScoType<TypeRelationRemplacantMatiere, TypeNetRelationRemplacantMatiere> {
 public:
  TS_CLASSE(TNetRelationRemplacantMatiere, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    // The replacement is looked up in the teachers' table, not in one of its own.
    r.push_back(Ref(u"IdentRemplacant", u"NumeroRemplacant", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  }
};

// The partition of a class part; 0 when the part or the base is missing.
uint32_t PartitionDePartie(TBaseXiSco* ABase, uint32_t APartie) {
  TypePartieDeClasse p;
  // The tests run from left to right, so the base is known to exist before it is used and part 0
  // never reaches the table. Since 0 also stands for "not found", a caller that compares two
  // results has to rule out 0 first.
  if (!ABase || APartie == 0 || !ABase->XiPartieDeClasse()->Lire(APartie, p)) return 0;
  return p.NumeroPartition;
}

// Answers false for a missing base or partition 0, so the result of PartitionDePartie can be
// passed in without a test.
bool PartitionGaev(TBaseXiSco* ABase, uint32_t APartition) {
  return ABase && APartition != 0 && ABase->XiPartition()->EstPartitionGaev(APartition);
}

}  // namespace relsco2

// --- Subject-MEF relations.

void TNetRelationMatiereMEF::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The mother relation is missing from this list on purpose: it points into this very table,
  // where the target may not have been created yet, and is resolved in the steps below.
  r.push_back(relsco2::Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentMEF", u"NumeroMEF", TXiMEF::ClasseStatique()));
  r.push_back(
      relsco2::Ref(u"IdentPonderation", u"NumeroPonderation", TXiPonderation::ClasseStatique()));
  // The discipline is the only optional link of the four, so a relation without one is still
  // accepted.
  r.push_back(relsco2::Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique(),
                           false));
}

void TNetRelationMatiereMEF::ApresConversionDepuisNet(const TypeNetRelationMatiereMEF& s,
                                                      TypeRelationMatiereMEF& m, IPtr<IErreur>& e,
                                                      int32_t AMode) {
  // A new article of the file: its mother may not be read yet.
  if (AMode == 0 && EtatPresent(CEtatLectureEnCours)) {
    // The 0 is provisional. ApresCreationLecture replaces it for a relation that is its own
    // mother, and the rows read by TNetRelationRelationsMatiereMEF replace it for the daughters.
    m.NumeroRelationMere = 0;
    return;
  }
  // Reached for other modes or when no file read is under way. The Ident is then translated within
  // the same table.
  m.NumeroRelationMere =
      TraduireIdentEnNumero(GetTable(), s.IdentRelationMere, false, GetTable(), e);
}

void TNetRelationMatiereMEF::ApresConversionVersNet(const TypeRelationMatiereMEF& m,
                                                    TypeNetRelationMatiereMEF& s, IPtr<IErreur>& e,
                                                    uint32_t ANumero, int32_t) {
  // A mother is a relation that names itself as its mother. Article 7 with mother 7 gives true,
  // and with mother 3 false. The test on ANumero matters for an article that has no number yet:
  // with mother 0 it would otherwise pass, as 0 equals 0.
  s.EstMere = ANumero != 0 && m.NumeroRelationMere == ANumero;
  s.IdentRelationMere =
      TraduireNumeroEnIdent(GetTable(), m.NumeroRelationMere, false, GetTable(), e);
}

// Finishes the relations that are their own mother. This can't be done during the conversion,
// because the conversion hook isn't given the number of the article it fills.
void TNetRelationMatiereMEF::ApresCreationLecture(const void* AStocke, uint32_t ANumero,
                                                  IPtr<IErreur>&, void*) {
  // The row arrives as an untyped pointer and is taken for a TypeNetRelationMatiereMEF. A form
  // with another stored layout can't reuse this method as it stands.
  if (!AStocke || !static_cast<const TypeNetRelationMatiereMEF*>(AStocke)->EstMere || !GetTable())
    return;
  TypeRelationMatiereMEF r;
  // The article is read back from the table so that the modification carries all its other fields
  // unchanged.
  if (!GetTable()->LireArticle(ANumero, &r)) return;
  // Pointing the article at its own number is the mark that ApresConversionVersNet looks for when
  // it computes EstMere.
  r.NumeroRelationMere = ANumero;
  GetTable()->DoModifier(ANumero, &r);
}

// Both ends are subject-MEF relations, so two Idents of the same table are translated.
void TNetRelationRelationsMatiereMEF::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back(relsco2::Ref(u"IdentRelationMere", u"NumeroRelationMere",
                           TXiRelationMatiereMEF::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentRelationFille", u"NumeroRelationFille",
                           TXiRelationMatiereMEF::ClasseStatique()));
}

// Applies a mother-daughter row to the daughter as soon as the row has become an article. If the
// row joins mother 4 to daughter 9, relation 9 is given NumeroRelationMere 4. The subject-MEF
// relations must already be there, since a daughter that can't be read is skipped without an
// error.
void TNetRelationRelationsMatiereMEF::ApresCreationLecture(const void*, uint32_t ANumero,
                                                           IPtr<IErreur>&, void*) {
  TBaseXiSco* b = BaseXiSco();
  TypeRelationRelationsMatiereMEF r;
  // Works from the article just created, not from the stored row, because the article holds
  // Numeros where the row holds Idents.
  if (!b || !GetTable() || !GetTable()->LireArticle(ANumero, &r)) return;
  TXiRelationMatiereMEF* LRelations = b->XiRelationMatiereMEF();
  TypeRelationMatiereMEF f;
  if (r.NumeroRelationFille == 0 || !LRelations->Lire(r.NumeroRelationFille, f)) return;
  // Replaces whatever mother the daughter had. If several rows name the same daughter, the last
  // one read decides.
  f.NumeroRelationMere = r.NumeroRelationMere;
  // Modifies the subject-MEF table, not the table this form belongs to.
  LRelations->DoModifier(r.NumeroRelationFille, &f);
}

// --- Links between class parts.

void ReferencesRelationPartiesDeClasse(std::vector<TReferenceStockee>& r) {
  // A free function outside any class, so that several forms can list the same two ends.
  r.push_back(relsco2::Ref(u"IdentPartie1", u"NumeroPartie1", TXiPartieDeClasse::ClasseStatique()));
  r.push_back(relsco2::Ref(u"IdentPartie2", u"NumeroPartie2", TXiPartieDeClasse::ClasseStatique()));
}

// Works out for older files whether a link is obligatory and refuses the links that are not to be
// kept. It runs after the generic conversion, so NumeroPartie1 and NumeroPartie2 are already
// numbers of this base.
void TNetRelationPartiesDeClasseAvant2400::ApresConversionDepuisNet(
    const TypeNetRelationPartiesDeClasseAvant2400& s, TypeRelationPartiesDeClasse& m,
    IPtr<IErreur>& e, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  // The class parts must have been read before these links. A part that can't be found gives
  // partition 0, and the tests below then treat the partition as unknown.
  const uint32_t p1 = relsco2::PartitionDePartie(b, m.NumeroPartie1);
  const uint32_t p2 = relsco2::PartitionDePartie(b, m.NumeroPartie2);
  // Derived here, not taken from the row: one end in a partition accepted by EstPartitionGaev is
  // enough.
  m.Obligatoire = relsco2::PartitionGaev(b, p1) || relsco2::PartitionGaev(b, p2);
  // A link not created by hand between two parts of one partition is dropped. Partitions 5 and 5
  // drop it, 5 and 8 keep it, and a manual link with 5 and 5 is kept. The test against 0 prevents
  // two unknown partitions, which would compare equal, from dropping a link. Setting this error
  // type in e is what abandons the article.
  if (!s.CreationManuelle && p1 != 0 && p1 == p2)
    e = Nouveau<TErreurAbandonLectureArticle>(Charger(relsco2::RS_SuppressionLiensPhysiquesEleves));
}

// --- Staff and resources.

void TConvertisseurAjoutRelations::Convertir(IPtr<IErreur>& AErreur) {
  // Without a base there is nothing to link, and the converter ends without reporting an error.
  if (!FBase) return;
  IPtr<IServiceRelationPersonnelRessourceAffectation> s;
  // The lookup may throw or may give nothing. The exception is absorbed so that both cases meet in
  // the single test below.
  try {
    s = Service<IServiceRelationPersonnelRessourceAffectation>(FBase);
  } catch (const Exception&) {
  }
  if (!s) {
    // Reported once for the whole converter, before any member is handled, so no staff member is
    // left with part of the links.
    AErreur = Nouveau<TErreur>(Charger(relsco2::RS_AffectationPersonnelImpossible));
    return;
  }
  TXiClasse* LClasses = FBase->XiClasse();
  // The empty class is a reserved entry and not a real class, so its number is left out of the
  // list.
  const uint32_t LClasseInitiale = LClasses->NumeroClasseVide();
  // Filled from ranks, which start at 1 and run up to and including NbArticles().
  std::vector<uint32_t> LTableau;
  for (int32_t i = 1; i <= LClasses->NbArticles(); ++i)
    if (const uint32_t n = LClasses->NumeroDeRang(i); n != LClasseInitiale) LTableau.push_back(n);
  // std::unique removes only neighbouring duplicates, so the numbers must be sorted first. For
  // example 5, 2, 5 becomes 2, 5, 5 and then 2, 5.
  std::sort(LTableau.begin(), LTableau.end());
  LTableau.erase(std::unique(LTableau.begin(), LTableau.end()), LTableau.end());
  TXiPersonnel* LPersonnels = FBase->XiPersonnel();
  // The staff numbers are copied out before the first assignment, so the second loop doesn't
  // depend on ranks while the service is changing the base.
  std::vector<uint32_t> LMembres;
  for (int32_t i = 1; i <= LPersonnels->NbArticles(); ++i)
    LMembres.push_back(LPersonnels->NumeroDeRang(i));
  // A refusal for one member leaves the others to do.
  for (const uint32_t LMembre : LMembres) {
    // The try block surrounds a single member, not the loop, which is what lets the remaining
    // members go on after a failure.
    try {
      // Each call passes the complete class list for one member. If the base has no class but the
      // empty one, the list is empty and the call is still made.
      s->AffecterLesResourcesAuPersonnel(LTableau, TypeGenreRessource::Classe, LMembre);
    } catch (...) {
      // Each failure is added to AErreur under the converter's name, so several refusals can be
      // reported from one run.
      AjouterErreur(MessageDe(std::current_exception(), u"?"), AErreur,
                    KNomConvertisseurRelationPersonnelRessourceAvant20);
    }
  }
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationGroupeComposante() {
  // Built on the first call and then shared, which keeps its address valid for the list that
  // AjouterDeclarationsRelationsGroupesMatieres fills. The four versions are told apart by
  // position alone: exchanging two of them compiles and changes the files in which the table is
  // expected.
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

const TDeclarationTableStockee& DeclarationRelationInspecteurDiscipline() {
  // The versions differ in arrangement from those of DeclarationRelationGroupeComposante: K20 is
  // in the first two places here, not in the first and third. Keep this when copying a
  // declaration.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONINSPECTEURDISCIPLINE", &TXiRelationInspecteurDiscipline::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationInspecteurDiscipline>,
      {relsco2::K20, relsco2::K20, relsco2::KToutes, relsco2::KToutes});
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
  // Uses a form declared outside relsco2, as its members are defined further up in the enclosing
  // namespace.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONMATIEREMEF", &TXiRelationMatiereMEF::ClasseStatique(),
                    &ConstruireForme<TNetRelationMatiereMEF>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationMatiereMEFGEP() {
  // Only the first version is set; the other three are empty, unlike in
  // DeclarationRelationMatiereMEF.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONMATIEREMEFGEP", &TXiRelationMatiereMEFGEP::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationMatiereMEFGEP>,
                    {relsco2::K20, relsco2::KToutes, relsco2::KToutes, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPartiesDeClasse() {
  // The lambda lets the older form be added while the declaration can still be changed; the
  // finished object is then const.
  static const TDeclarationTableStockee d = [] {
    auto r =
        DeclarerTable(u"RELATIONPARTIESDECLASSE", &TXiRelationPartiesDeClasse::ClasseStatique(),
                      &ConstruireForme<TNetRelationPartiesDeClasse>,
                      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
    // Pairs version 24 with the form of the earlier layout. The bound and the Avant2400 record
    // belong together, so a further layout change needs another entry with its own bound and
    // record.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetRelationPartiesDeClasseAvant2400>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPersonnelRessource() {
  static const TDeclarationTableStockee d = [] {
    // All four versions are K20 here, so none of the four places is left open by an empty version.
    auto r = DeclarerTable(u"RELATIONPERSONNELRESSOURCE",
                           &TXiRelationPersonnelRessource::ClasseStatique(),
                           &ConstruireForme<TNetRelationPersonnelRessource>,
                           {relsco2::K20, relsco2::K20, relsco2::K20, relsco2::K20});
    // Files below 21 link every staff member to every class (see the
    // converter): it widens what the staff of such files may see.
    r.Convertisseurs = [](TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
      // Gives null when the base is not a school base, and no converter is registered in that
      // case.
      auto* LSco = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
      if (!LSco || !(ABase.GetVersion() < TypeVersion{21, 0, 0, 0}) ||
          ADictionnaire.ContainsKey(KNomConvertisseurRelationPersonnelRessourceAvant20))
        return;
      // The same name is used in TConvertisseurAjoutRelations to label its errors, so both uses
      // have to change together.
      ADictionnaire.AjouterConvertisseur(KNomConvertisseurRelationPersonnelRessourceAvant20,
                                         Nouveau<TConvertisseurAjoutRelations>(LSco));
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfAHE() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFAHE", &TXiRelationProfAHE::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfAHE>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfesseurDiscipline() {
  // All four versions are K24, the only declaration here with that bound, so this table has a
  // later starting point than the others.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFESSEURDISCIPLINE", &TXiRelationProfesseurDiscipline::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfesseurDiscipline>,
      {relsco2::K24, relsco2::K24, relsco2::K24, relsco2::K24});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfesseurPrevisionnel() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFESSEURPREVISIONNEL", &TXiRelationProfesseurPrevisionnel::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfesseurPrevisionnel>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfesseurProfesseurGEP() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFESSEURPROFESSEURGEP", &TXiRelationProfesseurProfesseurGEP::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfesseurProfesseurGEP>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfMatiere() {
  // PCV_KIV: the literal 0.0.0.0, above the empty version.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFMATIERE", &TXiRelationProfMatiere::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfMatiere>,
                    {relsco2::K20, TypeVersion{0, 0, 0, 0}, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfNiveau() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFNIVEAU", &TXiRelationProfNiveau::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfNiveau>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfPoleDisciplinaire() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFPOLEDISCIPLINAIRE", &TXiRelationProfPoleDisciplinaire::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfPoleDisciplinaire>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationProfsIncompatibles() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFSINCOMPATIBLES", &TXiRelationProfsIncompatibles::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfsIncompatibles>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationRelationsMatiereMEF() {
  // The rows of this table are applied to those of RELATIONMATIEREMEF after creation, so it is of
  // use only once that table has been read.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONRELATIONSMATIEREMEF", &TXiRelationRelationsMatiereMEF::ClasseStatique(),
      &ConstruireForme<TNetRelationRelationsMatiereMEF>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationRemplacantMatiere() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONREMPLACANTMATIERE", &TXiRelationRemplacantMatiere::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationRemplacantMatiere>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

// The one place that gathers the tables of this unit: a new Declaration function has no effect on
// the list until it is named here. Nothing checks for duplicates, so a second call on the same
// list adds every table again.
void AjouterDeclarationsRelationsGroupesMatieres(TListeDeclarationsTables& AListe) {
  // Taking these addresses runs each function and so builds the statics that don't exist yet. The
  // list receives pointers, not copies. DeclarationRelationMatiereMEF comes before
  // DeclarationRelationRelationsMatiereMEF, whose rows modify the relations of the former.
  for (const TDeclarationTableStockee* d :
       {&DeclarationRelationGroupeComposante(), &DeclarationRelationGroupeDivisionGEP(),
        &DeclarationRelationInspecteurDiscipline(), &DeclarationRelationMatiereMatiereGEP(),
        &DeclarationRelationMatiereMEF(), &DeclarationRelationMatiereMEFGEP(),
        &DeclarationRelationPartiesDeClasse(), &DeclarationRelationPersonnelRessource(),
        &DeclarationRelationProfAHE(), &DeclarationRelationProfesseurDiscipline(),
        &DeclarationRelationProfesseurPrevisionnel(), &DeclarationRelationProfesseurProfesseurGEP(),
        &DeclarationRelationProfMatiere(), &DeclarationRelationProfNiveau(),
        &DeclarationRelationProfPoleDisciplinaire(), &DeclarationRelationProfsIncompatibles(),
        &DeclarationRelationRelationsMatiereMEF(), &DeclarationRelationRemplacantMatiere()})
    AListe.push_back(d);
}

}  // namespace tessaron
