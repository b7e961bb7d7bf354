// The stored forms of the association tables of teachers and staff, the
// staff resources by kind and their converter for files below 21.0.0.0.
#include "school/forms/people/FormesScoRelationsProfesseurs.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoRelationsOutils.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationInspecteurDiscipline.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfPoleDisciplinaire.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "valeurs/Duree.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco1 {

// --- Plain tables.

struct TypeNetRelationClassePP {
  // The identifier of the link itself. The two below identify the records that it joins, as the
  // file knows them.
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentProfesseur = 0;
};

// The names here must be those of the struct, in its order. The references declared below find the
// fields by these same names.
TS_DECRIRE_RECORD(TypeNetRelationClassePP, (Ident, IdentClasse, IdentProfesseur))

class TNetRelationClassePP : public TNetXiScoType<TypeRelationClassePP, TypeNetRelationClassePP> {
 public:
  TS_CLASSE(TNetRelationClassePP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Each Ref pairs a field of the file, a field of the memory record and the table in which the
  // identifier is looked up. The field names are plain strings, so the compiler will not notice
  // when a field is renamed in one place only.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentClasse", u"NumeroClasse", TXiClasse::ClasseStatique()));
    r.push_back(Ref(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique()));
  }
};

}  // namespace relsco1

// --- Staff and resources.

void TNetRelationPersonnelRessource::ConvertirDepuisNet(const TypeNetRelationPersonnelRessource& s,
                                                        TypeRelationPersonnelRessource& m,
                                                        IPtr<IErreur>& e, int32_t) {
  // Can be null when the form is not attached to a school base. The tests on b below then pass a
  // null table to the translation instead of dereferencing it.
  TBaseXiSco* b = BaseXiSco();
  m.Ident = s.Ident;
  m.NumeroPersonnel =
      TraduireIdentEnNumero(b ? b->XiPersonnel() : nullptr, s.IdentPersonnel, true, GetTable(), e);
  // The kind is checked before the resource because it decides which table the identifier belongs
  // to. This is why the form converts by hand: a declared reference names one fixed table.
  TypeGenreRessource g;
  if (!relsco1::GenreRessourceValide(s.GenreRessource, g)) {
    // With an unknown kind there is no table to search, so the number is set to 0, the error is
    // recorded and the conversion stops. Ident and NumeroPersonnel are already filled at this
    // point; GenreRessource keeps the value it had.
    m.NumeroRessource = 0;
    ErreurConversionLecture(e, Charger(RS_RessourceInexistante));
    return;
  }
  m.GenreRessource = g;
  // The same identifier can exist in several tables, so the result means something only together
  // with the kind stored just above.
  m.NumeroRessource =
      TraduireIdentEnNumero(relsco1::TableDeRessource(b, g), s.IdentRessource, true, GetTable(), e);
}

// Mirrors the reading: the staff member first, then the kind, then the resource through the table
// of that kind. The two methods must accept the same kinds, which they do by sharing
// GenreRessourceValide.
void TNetRelationPersonnelRessource::ConvertirVersNet(const TypeRelationPersonnelRessource& m,
                                                      TypeNetRelationPersonnelRessource& s,
                                                      IPtr<IErreur>& e, uint32_t, int32_t) {
  TBaseXiSco* b = BaseXiSco();
  s.Ident = m.Ident;
  s.IdentPersonnel =
      TraduireNumeroEnIdent(b ? b->XiPersonnel() : nullptr, m.NumeroPersonnel, true, GetTable(), e);
  // The byte is set first and then checked, so the test applies to exactly what a later reading
  // will find. If it is refused, the byte stays in s, IdentRessource is left untouched and the
  // error is recorded in e.
  s.GenreRessource = static_cast<uint8_t>(m.GenreRessource);
  TypeGenreRessource g;
  if (!relsco1::GenreRessourceValide(s.GenreRessource, g)) {
    ErreurConversionEcriture(e, Charger(RS_RessourceInexistante));
    return;
  }
  s.IdentRessource = TraduireNumeroEnIdent(relsco1::TableDeRessource(b, g), m.NumeroRessource, true,
                                           GetTable(), e);
}

// File-scope helpers and forms in a namespace of their own: the unit shares
// a unity batch with other units.
namespace relsco2 {

// Shown when the converter below cannot get its service; no class link has been made at that
// point.
TS_RESOURCESTRING(RS_AffectationPersonnelImpossible,
                  u"Liens du personnel aux classes : service d'affectation indisponible");

// The version from which the links between teachers and disciplines have a table of their own.
// Older files keep a single discipline inside the teacher's record, and a post-read action makes
// the link.
const TypeVersion K24{24, 0, 0, 0};

struct TypeNetRelationInspecteurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentInspecteur = 0;
  uint32_t IdentDiscipline = 0;
};

// Takes the place of the single discipline of the older teacher's record: one record per pair, so
// a teacher can have several disciplines, each with its own duration.
struct TypeNetRelationProfesseurDiscipline {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentDiscipline = 0;
  TypeDuree ApportHoraire;
};

struct TypeNetRelationProfMatiere {
  uint32_t Ident = 0;
  // Named IdentProf here and IdentProfesseur in other links. The reference declared by the form
  // must use the spelling of its own record.
  uint32_t IdentProf = 0;
  uint32_t IdentMatiere = 0;
  bool MatierePrincipale = false;
  bool CreationManuelle = false;
};

struct TypeNetRelationProfNiveau {
  uint32_t Ident = 0;
  uint32_t IdentProf = 0;
  uint32_t IdentNiveau = 0;
  // Unsigned in the file but signed in memory, like the next field. The types differ, so the form
  // converts both of them itself.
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
  // Both sides are teachers, hence the numbered names. The record gives no meaning to the order of
  // the two.
  uint32_t IdentProf1 = 0;
  uint32_t IdentProf2 = 0;
};

struct TypeNetRelationRemplacantMatiere {
  uint32_t Ident = 0;
  // A replacement teacher is an ordinary record of the teachers' table, not of a separate one.
  uint32_t IdentRemplacant = 0;
  uint32_t IdentMatiere = 0;
};

// These descriptions stand before the form classes, which take the records as template arguments.
// Each lists its fields in the order of the struct.
TS_DECRIRE_RECORD(TypeNetRelationInspecteurDiscipline, (Ident, IdentInspecteur, IdentDiscipline))
TS_DECRIRE_RECORD(TypeNetRelationProfesseurDiscipline,
                  (Ident, IdentProfesseur, IdentDiscipline, ApportHoraire))
TS_DECRIRE_RECORD(TypeNetRelationProfMatiere,
                  (Ident, IdentProf, IdentMatiere, MatierePrincipale, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetRelationProfNiveau,
                  (Ident, IdentProf, IdentNiveau, Ordre, NombreMaxClasses, CreationManuelle))
TS_DECRIRE_RECORD(TypeNetRelationProfPoleDisciplinaire, (Ident, IdentProf, IdentPole))
TS_DECRIRE_RECORD(TypeNetRelationProfsIncompatibles, (Ident, IdentProf1, IdentProf2))
TS_DECRIRE_RECORD(TypeNetRelationRemplacantMatiere, (Ident, IdentRemplacant, IdentMatiere))

class TNetRelationInspecteurDiscipline
    : public TNetXiScoType<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDiscipline> {
 public:
  TS_CLASSE(TNetRelationInspecteurDiscipline, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The two identifiers belong to different tables, so the same value in both does not mean the
  // same thing. Swapping the classes would still compile and would link the wrong records.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        Ref(u"IdentInspecteur", u"NumeroInspecteur", TXiInspecteurPedagogique::ClasseStatique()));
    r.push_back(Ref(u"IdentDiscipline", u"NumeroDiscipline", TXiDiscipline::ClasseStatique()));
  }
};

// The duration needs no entry below: only identifiers are declared as references, and the form
// overrides no conversion hook.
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

// The two flags say nothing about another table, so they are left to the generic conversion. Only
// the teacher and the subject are translated.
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
  // Runs after the generic conversion and sets the two fields whose types differ. No range is
  // checked: 4294967295 in the file becomes -1 in memory.
  void ApresConversionDepuisNet(const TypeNetRelationProfNiveau& s, TypeRelationProfNiveau& m,
                                IPtr<IErreur>&, int32_t) override {
    m.Ordre = static_cast<int32_t>(s.Ordre);
    m.NombreMaxClasses = static_cast<int32_t>(s.NombreMaxClasses);
  }
  // The exact inverse, so a value survives being written and read again: -1 is written as
  // 4294967295 and comes back as -1. Change this hook and the one above together.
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
  // A teacher's link to a group of disciplines. It carries nothing but the two references, so this
  // declaration is all the form has to add.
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
  // Two references to the same table are told apart only by their field names. The pair is kept as
  // it was given: the form neither sorts it nor adds the opposite pair.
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
  // The replacement is looked up among the teachers, so one record can be an ordinary teacher and
  // a replacement at once.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(Ref(u"IdentRemplacant", u"NumeroRemplacant", TXiProfesseur::ClasseStatique()));
    r.push_back(Ref(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique()));
  }
};

}  // namespace relsco2

// --- The converter of the staff links of older files.

void TConvertisseurAjoutRelations::Convertir(IPtr<IErreur>& AErreur) {
  // Without a base there is nothing to convert, and this is not treated as an error: AErreur is
  // left as it was.
  if (!FBase) return;
  IPtr<IServiceRelationPersonnelRessource> s;
  // A failure to obtain the service is caught and leaves s null, so an exception and a missing
  // service both end in the single error below.
  try {
    s = Service<IServiceRelationPersonnelRessource>(FBase);
  } catch (const Exception&) {
  }
  if (!s) {
    AErreur = Nouveau<TErreur>(Charger(relsco2::RS_AffectationPersonnelImpossible));
    return;
  }
  TXiClasse* LClasses = FBase->XiClasse();
  // The table's empty class is a reserved record, not a class that anyone should be linked to, so
  // the list below leaves it out.
  const uint32_t LClasseInitiale = LClasses->NumeroClasseVide();
  std::vector<uint32_t> LTableau;
  // Ranks run from 1 to NbArticles() inclusive. A rank is only a position; the links need the
  // number found there.
  for (int32_t i = 1; i <= LClasses->NbArticles(); ++i)
    if (const uint32_t n = LClasses->NumeroDeRang(i); n != LClasseInitiale) LTableau.push_back(n);
  // std::unique removes only neighbouring duplicates, so the sort has to come first. For example
  // 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
  std::sort(LTableau.begin(), LTableau.end());
  LTableau.erase(std::unique(LTableau.begin(), LTableau.end()), LTableau.end());
  TXiPersonnel* LPersonnels = FBase->XiPersonnel();
  // The members' numbers are copied before any link is made, so the loop that writes does not
  // depend on ranks in a table while the service is at work.
  std::vector<uint32_t> LMembres;
  for (int32_t i = 1; i <= LPersonnels->NbArticles(); ++i)
    LMembres.push_back(LPersonnels->NumeroDeRang(i));
  // A refusal for one member undoes his links alone and leaves the others
  // to do.
  for (const uint32_t LMembre : LMembres) {
    // The try sits inside the loop for a reason: around the loop, the first refusal would leave
    // the remaining members without their links.
    try {
      // One call per member, with the complete list of classes. OOT_AnnulerSiErreur limits the
      // undoing to this call, so the members already done keep their links.
      s->AffecterLesResourcesAuPersonnel(LTableau, TypeGenreRessource::Classe, LMembre,
                                         OOT_AnnulerSiErreur);
    } catch (const Exception& e) {
      // Adds to the errors gathered so far, under the converter's name, and goes on. With three
      // members and a refusal for the second, the first and third are linked and one error is
      // reported.
      AjouterErreur(e.Message(), AErreur, KNomConvertisseurRelationPersonnelRessourceAvant20);
    }
  }
}

// --- Declarations.

const TDeclarationTableStockee& DeclarationRelationClassePP() {
  // Built on the first call and kept until the program ends, so the reference returned stays valid
  // and its address can be put in the list at the end of the file. The other declarations here
  // rely on the same thing.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONCLASSEPP", &TXiRelationClassePP::ClasseStatique(),
                    &ConstruireForme<relsco1::TNetRelationClassePP>,
                    {relsco1::K24, relsco1::K24, relsco1::K24, relsco1::K24});
  return d;
}

// The last two of the four versions differ from the first two, so the order of the values in the
// braces matters.
const TDeclarationTableStockee& DeclarationRelationInspecteurDiscipline() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONINSPECTEURDISCIPLINE", &TXiRelationInspecteurDiscipline::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationInspecteurDiscipline>,
      {relsco2::K20, relsco2::K20, relsco2::KToutes, relsco2::KToutes});
  return d;
}

const TDeclarationTableStockee& DeclarationRelationPersonnelRessource() {
  // The lambda is called on the spot, so the converters are attached while the static is being
  // initialised. No caller can see the declaration without them.
  static const TDeclarationTableStockee d = [] {
    auto r = DeclarerTable(u"RELATIONPERSONNELRESSOURCE",
                           &TXiRelationPersonnelRessource::ClasseStatique(),
                           &ConstruireForme<TNetRelationPersonnelRessource>,
                           {relsco2::K20, relsco2::K20, relsco2::K20, relsco2::K20});
    // Files below 21 link every staff member to every class (see the
    // converter): it widens what the staff of such files may see.
    r.Convertisseurs = [](TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire) {
      // Gives null when the base is not a school base. The converter needs the classes and staff
      // of such a base, so nothing is registered in that case.
      auto* LSco = dynamic_cast<TBaseXiSco*>(ABase.GetBaseXi());
      if (!LSco || !(ABase.GetVersion() < TypeVersion{21, 0, 0, 0}) ||
          ADictionnaire.ContainsKey(KNomConvertisseurRelationPersonnelRessourceAvant20))
        return;
      ADictionnaire.AjouterConvertisseur(KNomConvertisseurRelationPersonnelRessourceAvant20,
                                         Nouveau<TConvertisseurAjoutRelations>(LSco));
    };
    return r;
  }();
  return d;
}

// Declared from K24 in all four places, in step with the teacher's form for files below 24, which
// creates these links from the old field. Moving one limit without the other would lose the links
// or make them twice.
const TDeclarationTableStockee& DeclarationRelationProfesseurDiscipline() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFESSEURDISCIPLINE", &TXiRelationProfesseurDiscipline::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfesseurDiscipline>,
      {relsco2::K24, relsco2::K24, relsco2::K24, relsco2::K24});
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

// The form named here is the one with the two conversion hooks for signed fields; the table's name
// and its versions play no part in that conversion.
const TDeclarationTableStockee& DeclarationRelationProfNiveau() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFNIVEAU", &TXiRelationProfNiveau::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfNiveau>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

// The table name is the key under which the records are declared, so it has to stay as it is for
// existing files to be read.
const TDeclarationTableStockee& DeclarationRelationProfPoleDisciplinaire() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"RELATIONPROFPOLEDISCIPLINAIRE", &TXiRelationProfPoleDisciplinaire::ClasseStatique(),
      &ConstruireForme<relsco2::TNetRelationProfPoleDisciplinaire>,
      {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

// Same four versions as for the levels and the groups of disciplines. Each table has its own list
// all the same, so one can change without the others.
const TDeclarationTableStockee& DeclarationRelationProfsIncompatibles() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONPROFSINCOMPATIBLES", &TXiRelationProfsIncompatibles::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationProfsIncompatibles>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

// The memory table and the form are given separately, and both must concern the same record type:
// here the form converts between the stored link and the records of TXiRelationRemplacantMatiere.
const TDeclarationTableStockee& DeclarationRelationRemplacantMatiere() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"RELATIONREMPLACANTMATIERE", &TXiRelationRemplacantMatiere::ClasseStatique(),
                    &ConstruireForme<relsco2::TNetRelationRemplacantMatiere>,
                    {relsco2::K20, relsco2::KToutes, relsco2::K20, relsco2::KToutes});
  return d;
}

// Appends without looking at what the list already holds, so calling it twice on one list would
// enter each table twice. A new declaration in this unit has to be named here too, or it will be
// missing from the list.
void AjouterDeclarationsRelationsProfesseurs(TListeDeclarationsTables& AListe) {
  // Pointers are stored, not copies. This holds because each function returns a static object; a
  // declaration returned from a temporary would leave a dangling pointer in the list.
  for (const TDeclarationTableStockee* d :
       {&DeclarationRelationClassePP(), &DeclarationRelationInspecteurDiscipline(),
        &DeclarationRelationPersonnelRessource(), &DeclarationRelationProfesseurDiscipline(),
        &DeclarationRelationProfMatiere(), &DeclarationRelationProfNiveau(),
        &DeclarationRelationProfPoleDisciplinaire(), &DeclarationRelationProfsIncompatibles(),
        &DeclarationRelationRemplacantMatiere()})
    AListe.push_back(d);
}

}  // namespace tessaron
