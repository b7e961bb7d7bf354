// The test kit of the national import: a school base with two base
// establishments, staging and main records written straight into the
// tables, and doubles of the services the import calls that write the
// memory tables as the services will (so that later steps see the links
// earlier ones made), each call noted in a journal and one call made to
// fail on demand.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/exchange/TraitementImport.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_RelationProfMatiere.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_MEF.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteGEP.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_ProfesseurGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/structure/ServiceSco_RelationCoursServiceGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurProfesseurGEP.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationProfMatiere.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationClasseMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {
namespace essai_import {

// Writes numbers for the journal. Flags pass through it too by implicit conversion, so true is
// noted as 1 and false as 0.
inline std::string N(uint32_t ANumero) {
  return std::to_string(ANumero);
}

// The calls the doubles received, in order; a call whose text starts with
// one of Echecs raises.
struct TJournalImport {
  // In order of arrival across all the doubles, since they share one journal; a call that was made
  // to fail is in the list as well.
  std::vector<std::string> Appels;
  // Beginnings of call texts. A test fills it before the import runs, for example with a method
  // name and a record number.
  std::set<std::string> Echecs;
  // Adds the call before it looks for a failure, so a test still sees a refused call. Where a
  // double notes first and writes after, a refusal leaves the tables untouched; where it notes
  // last, the writes are already done. The match is on the beginning of the text: an entry ending
  // in 5 also stops a call on record 50.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    for (const std::string& e : Echecs)
      if (AAppel.starts_with(e)) throw Exception(u"refusé par le double");
  }
  // Picks the calls of one service or method and keeps their order. The dot in the name matters:
  // Classe.Creer does not pick up ClasseMEF.Creer.
  std::vector<std::string> De(const std::string& APrefixe) const {
    std::vector<std::string> r;
    for (const std::string& a : Appels)
      if (a.starts_with(APrefixe)) r.push_back(a);
    return r;
  }
};

// Common part of the doubles. A double inherits from it and from the TNonApplicable_ class of one
// interface, and overrides the methods the import needs. Rows are written to the base itself, so a
// later step of the import reads them back from the tables.
class TDoubleImport : public TObjetInterfacable {
 public:
  TS_CLASSE(TDoubleImport, TObjetInterfacable)
  TDoubleImport(TBaseXiSco* ABase, TJournalImport* AJournal, TReferencesRequisesEssai* ARefs)
      : TObjetInterfacable(true), B(ABase), J(AJournal), Refs(ARefs) {}

 protected:
  // Not owned, like the two pointers below: TImportEssai holds the base, the journal and the
  // references and has to outlive the doubles.
  TBaseXiSco* B;
  TJournalImport* J;
  TReferencesRequisesEssai* Refs;
};

// A row as given, its references unchecked (a dereferenced link keeps 0).
template <class TTable, class T>
uint32_t Ligne(TTable* ATable, T AEnregistrement) {
  // The parameter is a copy, so a caller may pass a temporary built in place; CreerArticle gives
  // back the number of the new row.
  return ATable->CreerArticle(AEnregistrement);
}

// Sets one field of a row through the table.
template <class TTable, class F>
void ChangerImport(TTable* ATable, uint32_t ANumero, F&& AChanger) {
  // The plain auto makes a copy of the record, so the change reaches the table through Modifier.
  // The whole record is written again, with the fields AChanger did not touch as they were read.
  auto r = ATable->Article(ANumero);
  AChanger(r);
  ATable->Modifier(ANumero, r);
}

class TDisciplinesImportEssai : public TDoubleImport, public TNonApplicable_IServiceDiscipline {
 public:
  TS_CLASSE(TDisciplinesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceDiscipline)
  using TDoubleImport::TDoubleImport;
  void CreerSurModele(TypeDiscipline& r, uint32_t& ANumeroCree) override {
    // The note bears the name, because the number of the new discipline is known only after Creer
    // returns it. The same holds for the other creations noted by name or code.
    J->Noter("Discipline.CreerSurModele " + VersUtf8(r.Nom));
    ANumeroCree = Refs->Creer(B->XiDiscipline(), r);
  }
  void ModifierDisciplineGEP(uint32_t n, uint32_t g) override {
    J->Noter("Discipline.ModifierDisciplineGEP " + N(n) + " " + N(g));
    ChangerImport(B->XiDiscipline(), n, [&](TypeDiscipline& r) { r.NumeroDisciplineGEP = g; });
  }
};

class TMEFImportEssai : public TDoubleImport, public TNonApplicable_IServiceMEF {
 public:
  TS_CLASSE(TMEFImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceMEF)
  using TDoubleImport::TDoubleImport;
  void ModifierMEFGEP(uint32_t n, uint32_t g) override {
    J->Noter("MEF.ModifierMEFGEP " + N(n) + " " + N(g));
    ChangerImport(B->XiMEF(), n, [&](TypeMEF& r) { r.NumeroMEFGEP = g; });
  }
  void CreerSurModele(TypeMEF& r, uint32_t& ANumeroCree) override {
    J->Noter("MEF.CreerSurModele " + VersUtf8(r.Code));
    ANumeroCree = Refs->Creer(B->XiMEF(), r);
  }
  void ModifierMatricule(uint32_t n, const UString& m) override {
    J->Noter("MEF.ModifierMatricule " + N(n) + " " + VersUtf8(m));
    ChangerImport(B->XiMEF(), n, [&](TypeMEF& r) { r.Matricule = m; });
  }
};

class TModalitesImportEssai : public TDoubleImport, public TNonApplicable_IServiceModalite {
 public:
  TS_CLASSE(TModalitesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceModalite)
  using TDoubleImport::TDoubleImport;
  // Leaves a trace and changes no table: a test can check that the step was reached and at which
  // point, but not its result.
  void TraiterCorrespondances() override { J->Noter("Modalite.TraiterCorrespondances"); }
};

class TModalitesGEPImportEssai : public TDoubleImport, public TNonApplicable_IServiceModaliteGEP {
 public:
  TS_CLASSE(TModalitesGEPImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceModaliteGEP)
  using TDoubleImport::TDoubleImport;
  void TransfererVersKiV() override { J->Noter("ModaliteGEP.TransfererVersKiV"); }
};

class TProfesseursImportEssai : public TDoubleImport, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceProfesseur)
  using TDoubleImport::TDoubleImport;
  void ModifierCivilite(uint32_t n, uint32_t c) override {
    J->Noter("Professeur.ModifierCivilite " + N(n) + " " + N(c));
    ChangerImport(B->XiProfesseur(), n, [&](TypeProfesseur& r) { r.NumeroCivilite = c; });
  }
  void CreerSurModele(TypeProfesseur& r, uint32_t& ANumeroCree) override {
    J->Noter("Professeur.CreerSurModele " + VersUtf8(r.Nom));
    ANumeroCree = Refs->Creer(B->XiProfesseur(), r);
  }
  void ModifierSurModele(uint32_t n, TypeProfesseur& r, bool) override {
    // Of the whole record, the note shows the number and NumeroDisciplineRecrut; other changes
    // have to be read in the table, where r replaces the stored record.
    J->Noter("Professeur.ModifierSurModele " + N(n) + " " + N(r.NumeroDisciplineRecrut));
    B->XiProfesseur()->Modifier(n, r);
  }
  // Noted as "discipline:minutes" pairs.
  void SubstituerDisciplinesParDisciplineNumeros(uint32_t n, std::span<const uint32_t> d,
                                                 std::span<const TypeDuree> a, bool AMaj) override {
    // Substituting disciplines 3 and 4 for teacher 7 with 60 and 30 minutes is noted as 7 maj 3:60
    // 4:30, or with sans in place of maj when AMaj is false. No table is written.
    std::string s = "Professeur.Substituer " + N(n) + (AMaj ? " maj" : " sans");
    // The loop runs over d and reads a at the same index, so a must hold at least as many
    // durations as there are disciplines.
    for (size_t i = 0; i < d.size(); ++i)
      s += " " + N(d[i]) + ":" + std::to_string(TypeDuree::EnUnitesArrondies(a[i], 1440));
    J->Noter(s);
  }
};

class TProfNiveauImportEssai : public TDoubleImport,
                               public TNonApplicable_IServiceRelationProfNiveau {
 public:
  TS_CLASSE(TProfNiveauImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationProfNiveau)
  using TDoubleImport::TDoubleImport;
  void CreerDefautDuProfesseur(uint32_t n) override {
    J->Noter("ProfNiveau.CreerDefautDuProfesseur " + N(n));
  }
};

class TProfMatiereImportEssai : public TDoubleImport,
                                public TNonApplicable_IServiceRelationProfMatiere {
 public:
  TS_CLASSE(TProfMatiereImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationProfMatiere)
  using TDoubleImport::TDoubleImport;
  // The flag is neither stored nor noted. The relation itself goes to the table, so a later step
  // that looks for the teacher's subjects can find it.
  void Creer(uint32_t p, uint32_t m, bool, uint32_t& ANumeroCree) override {
    J->Noter("ProfMatiere.Creer " + N(p) + " " + N(m));
    TypeRelationProfMatiere r;
    // Defaults first, then the two links: the other way round, the defaults could overwrite them.
    B->XiRelationProfMatiere()->ValeursParDefaut(r);
    r.NumeroProf = p;
    r.NumeroMatiere = m;
    ANumeroCree = Refs->Creer(B->XiRelationProfMatiere(), r);
  }
};

class TClasseMEFImportEssai : public TDoubleImport,
                              public TNonApplicable_IServiceRelationClasseMEF {
 public:
  TS_CLASSE(TClasseMEFImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationClasseMEF)
  using TDoubleImport::TDoubleImport;
  void Creer(uint32_t c, uint32_t m, uint32_t& ANumeroCree) override {
    J->Noter("ClasseMEF.Creer " + N(c) + " " + N(m));
    TypeRelationClasseMEF r;
    r.NumeroClasse = c;
    r.NumeroMEF = m;
    ANumeroCree = Refs->Creer(B->XiRelationClasseMEF(), r);
  }
};

class TClassePPImportEssai : public TDoubleImport, public TNonApplicable_IServiceRelationClassePP {
 public:
  TS_CLASSE(TClassePPImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationClassePP)
  using TDoubleImport::TDoubleImport;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    // Refuses any deletion of these relations with an exception. Nothing is noted first, so the
    // journal does not show the attempt.
    throw Exception(u"non attendu");
  }
  void Creer(uint32_t c, uint32_t p, uint32_t& ANumeroCree) override {
    J->Noter("ClassePP.Creer " + N(c) + " " + N(p));
    TypeRelationClassePP r;
    B->XiRelationClassePP()->ValeursParDefaut(r);
    r.NumeroClasse = c;
    r.NumeroProfesseur = p;
    ANumeroCree = Refs->Creer(B->XiRelationClassePP(), r);
  }
};

class TProfesseursGEPImportEssai : public TDoubleImport,
                                   public TNonApplicable_IServiceProfesseurGEP {
 public:
  TS_CLASSE(TProfesseursGEPImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceProfesseurGEP)
  using TDoubleImport::TDoubleImport;
  void ModifierTraite(uint32_t n, bool t) override {
    // The new state is left out of the note, so a change to true and one to false look alike; the
    // state has to be read in the table. The other doubles of ModifierTraite follow the same rule.
    J->Noter("ProfesseurGEP.ModifierTraite " + N(n));
    ChangerImport(B->XiProfesseurGEP(), n, [&](TypeProfesseurGEP& r) { r.Traite = t; });
  }
  IPtr<IResultat> ModifierTraiteTableau(std::span<const uint32_t> t, bool ATraite,
                                        const TypeOptionOperationTableau&) override {
    // One note for the batch, with the number of records and not which ones: three records give 3.
    // A refusal comes before the loop, so no record is marked.
    J->Noter("ProfesseurGEP.ModifierTraiteTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t)
      ChangerImport(B->XiProfesseurGEP(), n, [&](TypeProfesseurGEP& r) { r.Traite = ATraite; });
    // Gives back no result object, as do the other batch doubles that return normally.
    return nullptr;
  }
};

class TRelationsProfImportEssai : public TDoubleImport,
                                  public TNonApplicable_IServiceRelationProfesseurProfesseurGEP {
 public:
  TS_CLASSE(TRelationsProfImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationProfesseurProfesseurGEP)
  using TDoubleImport::TDoubleImport;
  void Creer(uint32_t p, uint32_t g, const UString& AIndividu, uint32_t& ANumeroCree) override {
    J->Noter("RelationProf.Creer " + N(p) + " " + N(g) + " " + VersUtf8(AIndividu));
    // The record is filled by position, with 0 in its first field; the number of the row is the
    // one that CreerArticle returns. If the order of the record's fields changes, this list and
    // the one in TImportEssai::RelationProf have to follow.
    ANumeroCree = Ligne(B->XiRelationProfesseurProfesseurGEP(),
                        TypeRelationProfesseurProfesseurGEP{0, p, g, AIndividu});
  }
  void Supprimer(uint32_t n) override {
    J->Noter("RelationProf.Supprimer " + N(n));
    B->XiRelationProfesseurProfesseurGEP()->Supprimer(n);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationProf.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiRelationProfesseurProfesseurGEP()->Supprimer(n);
    return nullptr;
  }
};

class TMatieresImportEssai : public TDoubleImport, public TNonApplicable_IServiceMatiere {
 public:
  TS_CLASSE(TMatieresImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceMatiere)
  using TDoubleImport::TDoubleImport;
  void CreerSurModele(TypeMatiere& r, bool, uint32_t& ANumeroCree) override {
    J->Noter("Matiere.CreerSurModele " + VersUtf8(r.Code) + " " + VersUtf8(r.Libelle));
    ANumeroCree = Refs->Creer(B->XiMatiere(), r);
  }
};

class TMatieresGEPImportEssai : public TDoubleImport, public TNonApplicable_IServiceMatiereGEP {
 public:
  TS_CLASSE(TMatieresGEPImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceMatiereGEP)
  using TDoubleImport::TDoubleImport;
  void ModifierTraite(uint32_t n, bool t) override {
    J->Noter("MatiereGEP.ModifierTraite " + N(n));
    ChangerImport(B->XiMatiereGEP(), n, [&](TypeMatiereGEP& r) { r.Traite = t; });
  }
};

class TRelationsMatiereImportEssai : public TDoubleImport,
                                     public TNonApplicable_IServiceRelationMatiereMatiereGEP {
 public:
  TS_CLASSE(TRelationsMatiereImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationMatiereMatiereGEP)
  using TDoubleImport::TDoubleImport;
  void Creer(uint32_t m, uint32_t g, const UString& ACode, const UString& AMatricule,
             uint32_t& ANumeroCree) override {
    J->Noter("RelationMatiere.Creer " + N(m) + " " + N(g) + " " + VersUtf8(ACode) + " " +
             VersUtf8(AMatricule));
    ANumeroCree = Ligne(B->XiRelationMatiereMatiereGEP(),
                        TypeRelationMatiereMatiereGEP{0, m, g, ACode, AMatricule});
  }
  void Supprimer(uint32_t n) override {
    J->Noter("RelationMatiere.Supprimer " + N(n));
    B->XiRelationMatiereMatiereGEP()->Supprimer(n);
  }
};

class TClassesImportEssai : public TDoubleImport, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TClassesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceClasse)
  using TDoubleImport::TDoubleImport;
  // When a class is linked through the review, this call comes before ModifierDivisionGEP. Both
  // write the table, so a failure of the second leaves the changed establishment for the import to
  // undo.
  void ModifierEtablissement(uint32_t n, uint32_t e) override {
    J->Noter("Classe.ModifierEtablissement " + N(n) + " " + N(e));
    ChangerImport(B->XiClasse(), n, [&](TypeClasse& r) { r.NumeroEtablissementBase = e; });
  }
  void CreerInfosCompletAvecContraintes(const UString& ANom, const UString&, uint32_t, uint32_t,
                                        uint32_t ANiveau, uint32_t ADivision,
                                        const UString& ANomDivision, uint32_t AEtablissement,
                                        int32_t, TypeContraintesClasse& k, const TypeGenreNotation&,
                                        uint32_t& ANumeroCree) override {
    // The note uses the short name Classe.Creer, which is what tests search for. Of the
    // constraints it shows JoursConcernesDemiPension alone, and they are not written to the table.
    J->Noter("Classe.Creer " + VersUtf8(ANom) + " " + N(ADivision) + " " +
             N(k.JoursConcernesDemiPension));
    TypeClasse r;
    B->XiClasse()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroNiveau = ANiveau;
    r.NumeroDivisionGEP = ADivision;
    r.NomDivisionGEP = ANomDivision;
    r.NumeroEtablissementBase = AEtablissement;
    ANumeroCree = Refs->Creer(B->XiClasse(), r);
  }
  void ModifierDivisionGEP(uint32_t n, uint32_t d, bool ANom) override {
    J->Noter("Classe.ModifierDivisionGEP " + N(n) + " " + N(d));
    ChangerImport(B->XiClasse(), n, [&](TypeClasse& r) {
      r.NumeroDivisionGEP = d;
      // With 0 the link is removed but the old division name stays, and no division number 0 is
      // looked up. Linking to a division named 5C with ANom set stores the number and 5C together.
      if (ANom && d != 0) r.NomDivisionGEP = B->XiDivisionGEP()->Article(d).Nom;
    });
  }
};

class TContraintesMatiereImportEssai : public TDoubleImport,
                                       public TNonApplicable_IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TContraintesMatiereImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  using TDoubleImport::TDoubleImport;
  // No constraint is written, so the journal is the one place to see that a class had its
  // constraints set up.
  void InitialiserDeLaClasse(uint32_t c) override {
    J->Noter("ContrainteMatiere.InitialiserDeLaClasse " + N(c));
  }
};

class TClasseMatiereImportEssai : public TDoubleImport,
                                  public TNonApplicable_IServiceRelationClasseMatiere {
 public:
  TS_CLASSE(TClasseMatiereImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationClasseMatiere)
  using TDoubleImport::TDoubleImport;
  void NormaliserPoids() override { J->Noter("ClasseMatiere.NormaliserPoids"); }
  // An import that gets here meets the exception and leaves no note, unlike NormaliserPoids, which
  // is an expected call.
  void Construire(uint32_t, std::span<const uint32_t>) override { throw Exception(u"non attendu"); }
};

class TPartiesImportEssai : public TDoubleImport, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesImportEssai, TDoubleImport)
  TS_INTERFACES(IServicePartieDeClasse)
  using TDoubleImport::TDoubleImport;
  // Works like the method of the same name for classes: the name is copied when ANom is set and d
  // is not 0, and is kept when the link is removed.
  void ModifierDivisionGEP(uint32_t n, uint32_t d, bool ANom) override {
    J->Noter("Partie.ModifierDivisionGEP " + N(n) + " " + N(d));
    ChangerImport(B->XiPartieDeClasse(), n, [&](TypePartieDeClasse& r) {
      r.NumeroDivisionGEP = d;
      if (ANom && d != 0) r.NomDivisionGEP = B->XiDivisionGEP()->Article(d).Nom;
    });
  }
};

class TDivisionsGEPImportEssai : public TDoubleImport, public TNonApplicable_IServiceDivisionGEP {
 public:
  TS_CLASSE(TDivisionsGEPImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceDivisionGEP)
  using TDoubleImport::TDoubleImport;
  void ModifierTraite(uint32_t n, bool t) override {
    J->Noter("DivisionGEP.ModifierTraite " + N(n));
    ChangerImport(B->XiDivisionGEP(), n, [&](TypeDivisionGEP& r) { r.Traite = t; });
  }
};

class TGroupesImportEssai : public TDoubleImport, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceGroupe)
  using TDoubleImport::TDoubleImport;
  // One group per national group, linked to it.
  IPtr<IResultat> CreerDepuisGroupesGEPTableau(std::span<const uint32_t> t,
                                               const TypeOptionOperationTableau&) override {
    // The text grows in the loop and is noted after it, so a refusal of this call comes when the
    // groups are already in the table, as with the pupils.
    std::string s = "Groupe.CreerDepuisGroupesGEPTableau";
    for (uint32_t gg : t) {
      s += " " + N(gg);
      TypeGroupe r;
      B->XiGroupe()->ValeursParDefaut(r);
      // Both names start as the name of the national group, which must exist in its table.
      r.NomKIV = r.NomMALVERO = B->XiGroupeGEP()->Article(gg).Nom;
      r.NumeroGroupeGEP = gg;
      // The new numbers are not handed back; the groups can be found again by NumeroGroupeGEP.
      Refs->Creer(B->XiGroupe(), r);
    }
    J->Noter(s);
    return nullptr;
  }
  void ModifierGroupeGEP(uint32_t n, uint32_t g) override {
    J->Noter("Groupe.ModifierGroupeGEP " + N(n) + " " + N(g));
    ChangerImport(B->XiGroupe(), n, [&](TypeGroupe& r) { r.NumeroGroupeGEP = g; });
  }
};

class TGroupesGEPImportEssai : public TDoubleImport, public TNonApplicable_IServiceGroupeGEP {
 public:
  TS_CLASSE(TGroupesGEPImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceGroupeGEP)
  using TDoubleImport::TDoubleImport;
  void ModifierTraite(uint32_t n, bool t) override {
    J->Noter("GroupeGEP.ModifierTraite " + N(n));
    ChangerImport(B->XiGroupeGEP(), n, [&](TypeGroupeGEP& r) { r.Traite = t; });
  }
};

class TCoursServicesImportEssai : public TDoubleImport,
                                  public TNonApplicable_IServiceRelationCoursServiceGEP {
 public:
  TS_CLASSE(TCoursServicesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationCoursServiceGEP)
  using TDoubleImport::TDoubleImport;
  // Shows the number of the resource and not its kind, so two resources of different kinds with
  // the same number give the same note.
  void SupprimerCorrespondancesRessourcesLieesA(const TypeGenreRessource&, uint32_t n, uint32_t,
                                                bool, bool) override {
    J->Noter("CoursServiceGEP.SupprimerCorrespondances " + N(n));
  }
  void Creer(uint32_t k, uint32_t s, uint32_t& ANumeroCree) override {
    J->Noter("CoursServiceGEP.Creer " + N(k) + " " + N(s));
    // No relation is written, so the caller receives 0 instead of the number of a row.
    ANumeroCree = 0;
  }
};

class TCoursImportEssai : public TDoubleImport, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceCours)
  using TDoubleImport::TDoubleImport;
  // One course numbered from 1000 per call, its arguments noted.
  std::vector<uint32_t> CreerCoursImportCoenseignement(
      int32_t ADuree, uint32_t m, std::span<const uint32_t> c, std::span<const uint32_t> p,
      std::span<const uint32_t>, uint32_t AModalite, const UString& ANom) override {
    // The text gives the duration, m, the list c, a slash, the list p, the modality and the name.
    // Duration 60, m 3, c with 11 and 12, p with 21, modality 0 and name X read 60 3 11 12 / 21 0
    // X. The third list is not noted.
    J->Noter("Cours.CoEns " + N(uint32_t(ADuree)) + " " + N(m) + Liste(c) + " /" + Liste(p) + " " +
             N(AModalite) + " " + VersUtf8(ANom));
    // The counter goes up before it is used, so the first course is 1001. No course is written to
    // the table under that number.
    return {++FCours};
  }
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(uint32_t m, std::span<const uint32_t> c,
                                                          std::span<const uint32_t> p,
                                                          std::span<const int32_t> d,
                                                          uint32_t AModalite,
                                                          const UString& ANom) override {
    // The list d must hold at least one duration, since the note takes the first; with several,
    // the answer is still one course number.
    J->Noter("Cours.Simple " + N(uint32_t(d[0])) + " " + N(m) + Liste(c) + " /" + Liste(p) + " " +
             N(AModalite) + " " + VersUtf8(ANom));
    return {++FCours};
  }
  // Puts a space before each number, so an empty list gives an empty text and the slash still
  // separates the two lists.
  static std::string Liste(std::span<const uint32_t> l) {
    std::string s;
    for (uint32_t n : l) s += " " + N(n);
    return s;
  }
  uint32_t FCours = 1000;
  TypeRefus ModifierMatiereCours(const TypeDateEffet&, uint32_t k, uint32_t m,
                                 const TypeModaliteDElection& AModalite) override {
    J->Noter("Cours.ModifierMatiereCours " + N(k) + " " + N(m) + " " + N(uint32_t(AModalite)));
    // The new subject is in the note alone; the table receives the election mode. The course has
    // to be a row of the table, and the two creations above write none.
    ChangerImport(B->XiCours(), k, [&](TypeCours& r) { r.ModaliteDElection = AModalite; });
    return {};
  }
};

class TRelationsMatiereMEFImportEssai : public TDoubleImport,
                                        public TNonApplicable_IServiceRelationMatiereMEF {
 public:
  TS_CLASSE(TRelationsMatiereMEFImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationMatiereMEF)
  using TDoubleImport::TDoubleImport;
  void Creer(uint32_t AMere, uint32_t m, uint32_t AMEF, bool AGEP, uint32_t AEtablissement,
             uint32_t& ANumeroCree) override {
    // The establishment is noted and not stored; the mother relation, the subject, the MEF and the
    // origin flag go into the row. AGEP shows as 1 or 0.
    J->Noter("MatiereMEF.Creer " + N(AMere) + " " + N(m) + " " + N(AMEF) + " " + N(AGEP) + " " +
             N(AEtablissement));
    TypeRelationMatiereMEF r;
    B->XiRelationMatiereMEF()->ValeursParDefaut(r);
    r.NumeroRelationMere = AMere;
    r.NumeroMatiere = m;
    r.NumeroMEF = AMEF;
    r.DepuisGEP = AGEP;
    ANumeroCree = Refs->Creer(B->XiRelationMatiereMEF(), r);
  }
  // Noted with the minutes of both durations and the election mode.
  void ModifierSurModele(uint32_t n, TypeRelationMatiereMEF& r) override {
    // Durations are rounded to minutes, 1440 to the day, so a test compares whole numbers instead
    // of fractions. One hour and one and a half hours are noted as 60 90.
    J->Noter("MatiereMEF.ModifierSurModele " + N(n) + " " +
             std::to_string(TypeDuree::EnUnitesArrondies(r.DureeMinimum, 1440)) + " " +
             std::to_string(TypeDuree::EnUnitesArrondies(r.DureeMaximum, 1440)) + " " +
             N(uint32_t(r.ModaliteDElection)));
    B->XiRelationMatiereMEF()->Modifier(n, r);
  }
  void CreerStructurePRVEtServicesPrevisionnels(uint32_t n) override {
    J->Noter("MatiereMEF.CreerStructurePRV " + N(n));
  }
};

// Grading services written in the table, noted with their key and volume.
class TServicesNotationImportEssai : public TDoubleImport, public TNonApplicable_IServiceService {
 public:
  TS_CLASSE(TServicesNotationImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceService)
  using TDoubleImport::TDoubleImport;
  void Creer(TypeService& r, std::span<const uint32_t> ACoEnseignants,
             uint32_t& ANumeroCree) override {
    // The order is subject, teacher, class, group, minutes and number of co-teachers: 3 7 12 0 120
    // 1 stands for subject 3, teacher 7, class 12, no group, two hours and one co-teacher. The
    // co-teachers are counted, not stored.
    J->Noter("Service.Creer " + N(r.NumeroMatiere) + " " + N(r.NumeroProfesseur) + " " +
             N(r.NumeroClasse) + " " + N(r.NumeroGroupe) + " " +
             std::to_string(TypeDuree::EnUnitesArrondies(r.VolumeHoraire, 1440)) + " " +
             N(uint32_t(ACoEnseignants.size())));
    ANumeroCree = Refs->Creer(B->XiService(), r);
  }
};

// Pupils written in the table, the record first: a failure asked for then
// leaves a half-made change for the caller's transaction to undo.
class TElevesImportEssai : public TDoubleImport, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceEleve)
  using TDoubleImport::TDoubleImport;
  void CreerSurModeleAvecCoordonnees(TypeEleve& r, TypeCoordonnees& c,
                                     uint32_t& ANumeroCree) override {
    // The contact record comes first, because the pupil needs its number; r is a reference, so the
    // caller sees that number too.
    r.NumeroCoordonnees = Refs->Creer(B->XiCoordonnees(), c);
    ANumeroCree = Refs->Creer(B->XiEleve(), r);
    J->Noter("Eleve.Creer " + VersUtf8(r.Nom));
  }
  void ModifierSurModeleAvecCoordonnees(uint32_t n, TypeEleve& r, TypeCoordonnees& c, bool, bool,
                                        bool, bool, bool) override {
    B->XiEleve()->Modifier(n, r);
    // A pupil may have no contact record; c is then dropped without a sign in the journal.
    if (B->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees))
      B->XiCoordonnees()->Modifier(r.NumeroCoordonnees, c);
    J->Noter("Eleve.Modifier " + VersUtf8(r.Nom));
  }
  void ModifierIdPrv(uint32_t n, uint32_t v) override {
    // From here on the pupil's setters note first and write after, so a refusal leaves the pupil
    // as it was.
    J->Noter("Eleve.ModifierIdPrv " + N(n) + " " + N(v));
    ChangerImport(B->XiEleve(), n, [&](TypeEleve& r) { r.IdPrv = v; });
  }
  void ModifierNumeroDefautEtablissementBase(uint32_t n, uint32_t v) override {
    J->Noter("Eleve.ModifierNumeroDefautEtablissementBase " + N(n) + " " + N(v));
    ChangerImport(B->XiEleve(), n, [&](TypeEleve& r) { r.NumeroDefautEtablissementBase = v; });
  }
  void ModifierIdentSconet(uint32_t n, uint32_t v) override {
    J->Noter("Eleve.ModifierIdentSconet " + N(n) + " " + N(v));
    ChangerImport(B->XiEleve(), n, [&](TypeEleve& r) { r.IdentSconet = v; });
  }
  void ModifierNumerosBourses(uint32_t n, std::span<const uint32_t> a,
                              std::span<const uint32_t> e) override {
    // The first list follows the plus and the second the minus, and both signs are there even with
    // empty lists: for pupil 5, a with 1 and 2 and e with 3 read 5 + 1 2 - 3. Nothing is written
    // to the pupil.
    std::string s = "Eleve.ModifierNumerosBourses " + N(n) + " +";
    for (uint32_t b : a) s += " " + N(b);
    s += " -";
    for (uint32_t b : e) s += " " + N(b);
    J->Noter(s);
  }
  void ModifierEleveGEP(uint32_t n, uint32_t v) override {
    J->Noter("Eleve.ModifierEleveGEP " + N(n) + " " + N(v));
    ChangerImport(B->XiEleve(), n, [&](TypeEleve& r) { r.NumeroEleveGEP = v; });
  }
};

class TRessourcesEleveImportEssai : public TDoubleImport,
                                    public TNonApplicable_IServiceGestionRessourcesDeleve {
 public:
  TS_CLASSE(TRessourcesEleveImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceGestionRessourcesDeleve)
  using TDoubleImport::TDoubleImport;
  void AffecterLEleveALaClasseEntreLesDates(uint32_t e, uint32_t c, TDateTime d, TDateTime, bool,
                                            bool, bool,
                                            std::vector<TypeIntervalDateTime>&) override {
    // The start date is cut to its whole number, which drops the time of day; the end date is not
    // noted. The pupil's record does not change, so the class is seen in the journal alone.
    J->Noter("RessourcesEleve.AffecterALaClasse " + N(e) + " " + N(c) + " " +
             std::to_string(int64_t(d.Valeur)));
  }
  void EnleverLEleveDeLaPartieEntreLesDates(uint32_t e, uint32_t p, TDateTime, TDateTime, bool,
                                            bool) override {
    J->Noter("RessourcesEleve.EnleverDeLaPartie " + N(e) + " " + N(p));
  }
  IPtr<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
      std::span<const uint32_t> t, uint32_t g, TDateTime, TDateTime, bool, bool, bool, bool,
      TypeCausesRefusAjoutEleveGroupe&, const TypeOptionOperationTableau&) override {
    // The group comes first and the pupils follow in the order given: pupils 8 and 9 into group 2
    // read 2 8 9. The causes of refusal are left as the caller passed them.
    std::string s = "RessourcesEleve.AffecterAuGroupe " + N(g);
    for (uint32_t e : t) s += " " + N(e);
    J->Noter(s);
    return nullptr;
  }
};

class TMatieresEleveImportEssai : public TDoubleImport,
                                  public TNonApplicable_IServiceRelationMatiereEleve {
 public:
  TS_CLASSE(TMatieresEleveImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationMatiereEleve)
  using TDoubleImport::TDoubleImport;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("MatiereEleve.SupprimerTableau " + N(uint32_t(t.size())));
    // The relations are really deleted, so a later step of the import no longer finds them in the
    // table.
    for (uint32_t n : t) B->XiRelationMatiereEleve()->Supprimer(n);
    return nullptr;
  }
  void AjouterMatiereALEleve(uint32_t m, uint32_t e, uint32_t o, const TypeGenreAnnee& g,
                             const TypeModaliteDElection& x, uint32_t& ANumeroCree) override {
    // The year and the election mode go into the row but not into the note.
    J->Noter("MatiereEleve.Ajouter " + N(m) + " " + N(e) + " " + N(o));
    ANumeroCree = Ligne(B->XiRelationMatiereEleve(), TypeRelationMatiereEleve{0, m, e, o, g, x});
  }
};

class TSubstitutsImportEssai : public TDoubleImport, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceSubstitut)
  using TDoubleImport::TDoubleImport;
  // Lock and unlock are noted as two separate texts, so a test can check that they come in pairs
  // and which calls lie between them.
  void VerrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Substitut.Deverrouiller"); }
};

// Responsibles written in the table; each change noted with its value.
class TResponsablesImportEssai : public TDoubleImport, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TResponsablesImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceResponsable)
  using TDoubleImport::TDoubleImport;
  // The short parameters are, in order, the situation, the civility, the profession and the two
  // identifiers: i goes to IdPrv and x to IdentSconet. The unnamed ones have no effect on the row.
  void CreerAvecInfosCompletAuthDefaut(const UString& ANom, const UString& APrenoms, uint32_t s,
                                       uint32_t c, uint32_t p, uint32_t i, bool, bool, uint32_t,
                                       uint32_t, uint32_t, uint32_t x, TypeCoordonnees& k,
                                       uint32_t& ANumeroCree) override {
    J->Noter("Responsable.Creer " + VersUtf8(ANom));
    TypeResponsable r;
    B->XiResponsable()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroSituation = s;
    r.NumeroCivilite = c;
    r.NumeroProfession = p;
    r.IdPrv = i;
    r.IdentSconet = x;
    // Both rows are written after the note, so a refused creation leaves neither, unlike the one
    // for pupils.
    r.NumeroCoordonnees = Refs->Creer(B->XiCoordonnees(), k);
    ANumeroCree = Refs->Creer(B->XiResponsable(), r);
  }
  void ModifierCivilite(uint32_t n, uint32_t v) override {
    // The setters down to ModifierIdentSconet change the record of the responsible through Fixer;
    // those from ModifierAdresse1 to ModifierAdressePrivee change the contact record through
    // Coord.
    Fixer("Civilite", n, N(v), [&](TypeResponsable& r) { r.NumeroCivilite = v; });
  }
  void ModifierSituation(uint32_t n, uint32_t v) override {
    Fixer("Situation", n, N(v), [&](TypeResponsable& r) { r.NumeroSituation = v; });
  }
  void ModifierProfession(uint32_t n, uint32_t v) override {
    Fixer("Profession", n, N(v), [&](TypeResponsable& r) { r.NumeroProfession = v; });
  }
  void ModifierIdPrv(uint32_t n, uint32_t v) override {
    Fixer("IdPrv", n, N(v), [&](TypeResponsable& r) { r.IdPrv = v; });
  }
  void ModifierIdentSconet(uint32_t n, uint32_t v) override {
    Fixer("IdentSconet", n, N(v), [&](TypeResponsable& r) { r.IdentSconet = v; });
  }
  void ModifierAdresse1(uint32_t n, const UString& v) override {
    Coord("Adresse1", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.Adresse1 = v; });
  }
  void ModifierAdresse2(uint32_t n, const UString& v) override {
    Coord("Adresse2", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.Adresse2 = v; });
  }
  void ModifierAdresse3(uint32_t n, const UString& v) override {
    Coord("Adresse3", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.Adresse3 = v; });
  }
  void ModifierAdresse4(uint32_t n, const UString& v) override {
    Coord("Adresse4", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.Adresse4 = v; });
  }
  void ModifierCodePostal(uint32_t n, const UString& v) override {
    Coord("CodePostal", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.CodePostal = v; });
  }
  void ModifierVille(uint32_t n, uint32_t v) override {
    Coord("Ville", n, N(v), [&](TypeCoordonnees& c) { c.NumeroVille = v; });
  }
  void ModifierPays(uint32_t n, uint32_t v) override {
    Coord("Pays", n, N(v), [&](TypeCoordonnees& c) { c.NumeroPays = v; });
  }
  void ModifierEmail(uint32_t n, const UString& v, bool) override {
    Coord("Email", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.Email = v; });
  }
  void ModifierTelephoneFixe(uint32_t n, const UString& v) override {
    Coord("TelephoneFixe", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.TelephoneFixe = v; });
  }
  void ModifierTelephonePortable(uint32_t n, const UString& v) override {
    // Changes the number alone and leaves the rest of TelephonePortable as it was.
    Coord("TelephonePortable", n, VersUtf8(v),
          [&](TypeCoordonnees& c) { c.TelephonePortable.Numero = v; });
  }
  void ModifierTelephoneBureau(uint32_t n, const UString& v) override {
    // The office number is kept in the field AutreTelephone, while the note follows the name of
    // the method.
    Coord("TelephoneBureau", n, VersUtf8(v), [&](TypeCoordonnees& c) { c.AutreTelephone = v; });
  }
  void ModifierAutorisationSMS(uint32_t n, bool v) override {
    Coord("AutorisationSMS", n, N(v), [&](TypeCoordonnees& c) { c.SMSAutorise = v; });
  }
  void ModifierAdressePrivee(uint32_t n, bool v) override {
    Coord("AdressePrivee", n, N(v), [&](TypeCoordonnees& c) { c.AdressePrivee = v; });
  }
  void ModifierAuthentifiantCAS(uint32_t n, TypeAuthentifiant&, bool) override {
    // The new identifier is neither noted nor stored, so a test can check that the call came but
    // not with what value.
    J->Noter("Responsable.ModifierAuthentifiantCAS " + N(n));
  }
  // Those no relation names, delegates kept.
  IPtr<IResultat> SupprimerNonDeleguesSansEleve(const TypeOptionOperationTableau&) override {
    J->Noter("Responsable.SupprimerNonDeleguesSansEleve");
    // The numbers are collected first and deleted in a second pass, because deleting inside the
    // loop would change the table being walked through.
    std::vector<uint32_t> L;
    // Both conditions must hold for a deletion: a delegate without a pupil stays, and so does
    // another responsible with at least one relation.
    for (uint32_t r : *B->XiResponsable())
      if (!B->XiResponsable()->Article(r).EstDelegue &&
          B->XiRelationEleveResponsable()->ListerParResponsable(r).empty())
        L.push_back(r);
    for (uint32_t r : L) B->XiResponsable()->Supprimer(r);
    return nullptr;
  }

 private:
  // Builds the note from its parts: Civilite, 4 and 2 give Responsable.ModifierCivilite 4 2. The
  // value arrives as text, already formatted by the caller.
  template <class F>
  void Fixer(const char* AChamp, uint32_t n, const std::string& v, F&& AChanger) {
    J->Noter(std::string("Responsable.Modifier") + AChamp + " " + N(n) + " " + v);
    ChangerImport(B->XiResponsable(), n, AChanger);
  }
  // The note names the responsible, but the change goes to the contact record it points to.
  // Without such a record the call is noted and nothing is written. Two responsibles that share
  // one contact record would both see the change.
  template <class F>
  void Coord(const char* AChamp, uint32_t n, const std::string& v, F&& AChanger) {
    J->Noter(std::string("Responsable.Modifier") + AChamp + " " + N(n) + " " + v);
    const uint32_t k = B->XiResponsable()->Article(n).NumeroCoordonnees;
    if (B->XiCoordonnees()->ArticleExiste(k)) ChangerImport(B->XiCoordonnees(), k, AChanger);
  }
};

class TRelationsResponsableImportEssai : public TDoubleImport,
                                         public TNonApplicable_IServiceRelationEleveResponsable {
 public:
  TS_CLASSE(TRelationsResponsableImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRelationEleveResponsable)
  using TDoubleImport::TDoubleImport;
  void CreerSurModele(TypeRelationEleveResponsable& r, uint32_t& ANumeroCree) override {
    // Pupil, responsible and legal value, in that order, such as 5 8 1. The relation written here
    // is what SupprimerNonDeleguesSansEleve looks at when it decides whom to keep.
    J->Noter("RelationResponsable.Creer " + N(r.NumeroEleve) + " " + N(r.NumeroResponsable) + " " +
             N(r.ResponsableLegal));
    ANumeroCree = Refs->Creer(B->XiRelationEleveResponsable(), r);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("RelationResponsable.Supprimer " + N(n));
    B->XiRelationEleveResponsable()->Supprimer(n);
  }
};

class TRencontresImportEssai : public TDoubleImport, public TNonApplicable_IServiceRencontreDirect {
 public:
  TS_CLASSE(TRencontresImportEssai, TDoubleImport)
  TS_INTERFACES(IServiceRencontreDirect)
  using TDoubleImport::TDoubleImport;
  void MAJDElevePourSession(uint32_t e, uint32_t s, uint32_t c) override {
    J->Noter("Rencontre.MAJDElevePourSession " + N(e) + " " + N(s) + " " + N(c));
  }
};

// A local proxy of a double: only in-process calls reach it.
class TProxyDoubleImport : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDoubleImport, TProxyServiceInvocable)
  explicit TProxyDoubleImport(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // The empty body leaves the output bytes untouched. The doubles are reached through the service
  // set in Inscrire instead.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The base, its doubles and the records the tests build on.
class TImportEssai {
 public:
  TImportEssai() {
    // The list is attached to the base before it has entries; this works because the base is given
    // the address of the list, which Inscrire then fills.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    // One line per service that has a double. A new service called by the import needs its double
    // above and its line here.
    Inscrire<IServiceDiscipline, TDisciplinesImportEssai>();
    Inscrire<IServiceMEF, TMEFImportEssai>();
    Inscrire<IServiceModalite, TModalitesImportEssai>();
    Inscrire<IServiceModaliteGEP, TModalitesGEPImportEssai>();
    Inscrire<IServiceProfesseur, TProfesseursImportEssai>();
    Inscrire<IServiceProfesseurGEP, TProfesseursGEPImportEssai>();
    Inscrire<IServiceRelationProfesseurProfesseurGEP, TRelationsProfImportEssai>();
    Inscrire<IServiceMatiere, TMatieresImportEssai>();
    Inscrire<IServiceMatiereGEP, TMatieresGEPImportEssai>();
    Inscrire<IServiceRelationMatiereMatiereGEP, TRelationsMatiereImportEssai>();
    Inscrire<IServiceClasse, TClassesImportEssai>();
    Inscrire<IServicePartieDeClasse, TPartiesImportEssai>();
    Inscrire<IServiceDivisionGEP, TDivisionsGEPImportEssai>();
    Inscrire<IServiceGroupe, TGroupesImportEssai>();
    Inscrire<IServiceGroupeGEP, TGroupesGEPImportEssai>();
    Inscrire<IServiceRelationCoursServiceGEP, TCoursServicesImportEssai>();
    Inscrire<IServiceCours, TCoursImportEssai>();
    Inscrire<IServiceRelationProfNiveau, TProfNiveauImportEssai>();
    Inscrire<IServiceRelationProfMatiere, TProfMatiereImportEssai>();
    Inscrire<IServiceRelationClasseMEF, TClasseMEFImportEssai>();
    Inscrire<IServiceRelationClassePP, TClassePPImportEssai>();
    Inscrire<IServiceEleve, TElevesImportEssai>();
    Inscrire<IServiceGestionRessourcesDeleve, TRessourcesEleveImportEssai>();
    Inscrire<IServiceSubstitut, TSubstitutsImportEssai>();
    Inscrire<IServiceRelationMatiereEleve, TMatieresEleveImportEssai>();
    Inscrire<IServiceContrainteMatiereClasse, TContraintesMatiereImportEssai>();
    Inscrire<IServiceRelationClasseMatiere, TClasseMatiereImportEssai>();
    Inscrire<IServiceResponsable, TResponsablesImportEssai>();
    Inscrire<IServiceRelationEleveResponsable, TRelationsResponsableImportEssai>();
    Inscrire<IServiceRencontreDirect, TRencontresImportEssai>();
    Inscrire<IServiceRelationMatiereMEF, TRelationsMatiereMEFImportEssai>();
    Inscrire<IServiceService, TServicesNotationImportEssai>();
    // Both are made once the services are in place; the correspondence tests use E1 as the
    // establishment imported and E2 as the other one.
    E1 = Etablissement(Et_Principal);
    E2 = Etablissement(Et_Secondaire);
  }
  ~TImportEssai() {
    // The order counts. The base lets go of the list first, then the list is emptied while the
    // journal and the references still exist. Members go in reverse order of declaration, so
    // Journal would otherwise be destroyed before Proxies and the doubles in it.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // The doubles keep the addresses of this object's members, so a copy would have proxies that
  // write into the original.
  TImportEssai(const TImportEssai&) = delete;
  TImportEssai& operator=(const TImportEssai&) = delete;

  uint32_t Etablissement(TypeRangEtablissement ARang) {
    TypeEtablissementBase e;
    // The helpers below that fill a record field by field work the same way: defaults, the fields
    // a test cares about, then Creer, whose number is returned.
    Base->XiEtablissementBase()->ValeursParDefaut(e);
    e.Rang = ARang;
    return Refs.Creer(Base->XiEtablissementBase(), e);
  }
  // ANomDivisionGEP is a name and not a link: NumeroDivisionGEP keeps its default, and a test that
  // wants the class linked sets it with ChangerImport.
  uint32_t Classe(const UString& ANom, uint32_t AEtablissement,
                  const UString& ANomDivisionGEP = {}) {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.NomDivisionGEP = ANomDivisionGEP;
    c.NumeroEtablissementBase = AEtablissement;
    return Refs.Creer(Base->XiClasse(), c);
  }
  uint32_t Partie(const UString& ANom, uint32_t AClasse, const UString& ANomDivisionGEP = {}) {
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NomDivisionGEP = ANomDivisionGEP;
    return Refs.Creer(Base->XiPartieDeClasse(), p);
  }
  // APartie marks a division that stands for a part. The correspondence table leaves such a
  // division out, as its tests show with 3A-g1.
  uint32_t Division(const UString& ANom, uint32_t AEtablissement, bool APartie = false) {
    TypeDivisionGEP d;
    Base->XiDivisionGEP()->ValeursParDefaut(d);
    d.Nom = ANom;
    d.Partie = APartie;
    d.NumeroEtablissementBase = AEtablissement;
    return Refs.Creer(Base->XiDivisionGEP(), d);
  }
  // The label has a value by default, so a test that is not about labels can leave it out; the
  // long label is empty unless given.
  uint32_t MatiereGEP(const UString& ACode, const UString& AMatricule, uint32_t AEtablissement,
                      const UString& ALibelle = u"L", const UString& ALibelleLong = {}) {
    TypeMatiereGEP g;
    Base->XiMatiereGEP()->ValeursParDefaut(g);
    g.Code = ACode;
    g.Matricule = AMatricule;
    g.Libelle = ALibelle;
    g.LibelleLong = ALibelleLong;
    g.NumeroEtablissementBase = AEtablissement;
    return Refs.Creer(Base->XiMatiereGEP(), g);
  }
  uint32_t Matiere(const UString& ACode, const UString& ALibelle) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ALibelle;
    return Refs.Creer(Base->XiMatiere(), m);
  }
  uint32_t ProfesseurGEP(const UString& AIndividu, const UString& ANom, const UString& APrenom,
                         uint32_t AEtablissement, uint32_t ASexe = 0) {
    TypeProfesseurGEP g;
    Base->XiProfesseurGEP()->ValeursParDefaut(g);
    g.NumeroIndividu = AIndividu;
    g.Nom = ANom;
    g.Prenom = APrenom;
    g.Sexe = ASexe;
    g.NumeroEtablissementBase = AEtablissement;
    return Refs.Creer(Base->XiProfesseurGEP(), g);
  }
  uint32_t Professeur(const UString& ANom, const UString& APrenom) {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  // AIndividu is given apart from the national record, so a test can store a relation whose
  // identifier differs from it, or one whose national teacher is 0.
  uint32_t RelationProf(uint32_t AProfesseur, uint32_t AProfesseurGEP, const UString& AIndividu) {
    return Ligne(Base->XiRelationProfesseurProfesseurGEP(),
                 TypeRelationProfesseurProfesseurGEP{0, AProfesseur, AProfesseurGEP, AIndividu});
  }

  // Declared before Refs, Proxies and Journal, so it is built first and destroyed last.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  TJournalImport Journal;
  uint32_t E1 = 0, E2 = 0;

 private:
  template <class I, class S>
  void Inscrire() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDoubleImport>(I::IID);
    p->SetService(IPtr<IInterface>(Nouveau<S>(&*Base, &Journal, &Refs)));
    Proxies.AjouterProxy(p);
  }
};

}  // namespace essai_import
}  // namespace tessaron
