// The tables whose constructor takes a record of targets or functions over
// other tables of the base: their creation by the school base.
#pragma once

#include <type_traits>

#include "school/base/FabriqueTablesSco.h"

namespace tessaron {

namespace fabrique_sco {

// The function keeps the table's pointer and asks for the default contract at each call, not when
// the tables are created, so a later change of default is followed. The table must already exist
// when this is called and must outlive the function, which does not own it.
inline std::function<uint32_t()> ContratParDefaut(TXiContrat* AContrats) {
  return [AContrats] { return AContrats->NumeroContratParDefaut(); };
}
// Same late reading for the principal establishment: the number is asked of the table at each call
// and never stored here.
inline std::function<uint32_t()> EtablissementPrincipal(TXiEtablissementBase* AEtablissements) {
  return [AEtablissements] { return AEtablissements->GetNumeroEtablissementPrincipal(); };
}

}  // namespace fabrique_sco

// The pack A accepts whatever arguments the table list gives for TXiClasse and Creer does not use
// them: the links are written out below. The other specializations of this file follow the same
// pattern.
template <class... A>
struct TFabriqueTableSco<TXiClasse, A...> {
  // Only creates the table; the caller keeps the pointer in its reference and adds it to the base.
  static TXiClasse* Creer(const TBaseXiSco& B) {
    TCiblesClasse c;
    // Lien gives only what has been created before, and the pointer is copied now. A target listed
    // after TXiClasse would be null here and would not be filled in later, so the list order must
    // follow these links.
    c.Annee = B.Lien<TParametresAnnee>();
    c.Notation = B.Lien<TParametresNotation>();
    c.Calendriers = B.Lien<TXiCalendrier>();
    c.Contraintes = B.Lien<TXiContraintesClasse>();
    c.DivisionsGEP = B.Lien<TXiDivisionGEP>();
    c.EtablissementsBase = B.Lien<TXiEtablissementBase>();
    c.ExamensScolaires = B.Lien<TXiExamenScolaire>();
    c.Filieres = B.Lien<TXiFiliere>();
    c.MaquettesReleve = B.Lien<TXiMaquetteReleve>();
    c.Niveaux = B.Lien<TXiNiveau>();
    TXiEtablissementBase* e = B.Lien<TXiEtablissementBase>();
    c.NumeroEtablissementPrincipal = fabrique_sco::EtablissementPrincipal(e);
    // Turns a number n into an establishment number through the table at call time. The pointer e
    // is captured by value, since the function outlives Creer.
    c.NumeroEtablissementDeBase = [e](uint32_t n) { return e->GetNumeroEtablissement(n); };
    return CreerNonCompte<TXiClasse>(std::move(c));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiProfesseur, A...> {
  // Eighteen targets are read, so the tables of subjects, rooms, statuses and authorizations,
  // among others, must come before the teachers in the list.
  static TXiProfesseur* Creer(const TBaseXiSco& B) {
    TCiblesProfesseur c;
    c.Authentifiants = B.Lien<TXiAuthentifiant>();
    c.Autorisations = B.Lien<TXiAutorisationProfesseur>();
    c.Civilites = B.Lien<TXiCivilite>();
    c.Contraintes = B.Lien<TXiContraintesProfesseur>();
    c.Coordonnees = B.Lien<TXiCoordonnees>();
    c.Disciplines = B.Lien<TXiDiscipline>();
    c.FichiersExternes = B.Lien<TXiFichierExterne>();
    c.FonctionsProf = B.Lien<TXiFonctionProf>();
    c.Grades = B.Lien<TXiGrade>();
    c.Inspecteurs = B.Lien<TXiInspecteurPedagogique>();
    c.VoviVev = B.Lien<TXiVoviVev>();
    c.Matieres = B.Lien<TXiMatiere>();
    c.ModalitesAffectation = B.Lien<TXiModaliteAffectation>();
    c.ModalitesService = B.Lien<TXiModaliteService>();
    c.NaturesSupport = B.Lien<TXiNatureSupport>();
    c.Salles = B.Lien<TXiSalle>();
    c.Statuts = B.Lien<TXiStatut>();
    c.Villes = B.Lien<TXiVille>();
    TXiStatut* s = B.Lien<TXiStatut>();
    TXiAutorisationProfesseur* a = B.Lien<TXiAutorisationProfesseur>();
    // The locals s and a are captured by value; a capture by reference would dangle as soon as
    // Creer returns.
    c.NumeroStatutDefinitif = [s] { return s->GetNumeroStatutDefinitif(); };
    // The number of the predefined profile is looked up at each call rather than fixed when the
    // table is created.
    c.NumeroAutorisationProfil1 = [a] { return a->GetNumeroStd(OCAPr_Pre_Profil1); };
    // The resource settings are passed apart from the targets, which are moved into the
    // constructor and must not be read afterwards.
    return CreerNonCompte<TXiProfesseur>(B.Lien<TParametresRessources>(), std::move(c));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiEleve, A...> {
  static TXiEleve* Creer(const TBaseXiSco& B) {
    TCiblesEleve c;
    c.Authentifiants = B.Lien<TXiAuthentifiant>();
    c.Civilites = B.Lien<TXiCivilite>();
    c.CompagniesAssurance = B.Lien<TXiCompagnieAssurance>();
    c.Coordonnees = B.Lien<TXiCoordonnees>();
    c.DivisionsGEP = B.Lien<TXiDivisionGEP>();
    // The pupil's link to a medical file; PurgerArticlesNonReferences keeps the files that the
    // pupils' table still refers to.
    c.DossiersMedicaux = B.Lien<TXiDossierMedical>();
    // Makes TXiEleveGEP a prerequisite of TXiEleve, so its own targets must be created earlier
    // still.
    c.ElevesGEP = B.Lien<TXiEleveGEP>();
    // Etablissements and EtablissementsBase are two distinct tables; the principal establishment's
    // number below comes from the second.
    c.Etablissements = B.Lien<TXiEtablissement>();
    c.EtablissementsBase = B.Lien<TXiEtablissementBase>();
    c.ExamensScolaires = B.Lien<TXiExamenScolaire>();
    c.FichiersExternes = B.Lien<TXiFichierExterne>();
    c.Filieres = B.Lien<TXiFiliere>();
    c.VoviVev = B.Lien<TXiVoviVev>();
    c.MEF = B.Lien<TXiMEF>();
    c.MotifsDeSortie = B.Lien<TXiMotifDeSortie>();
    c.Mutuelles = B.Lien<TXiMutuelle>();
    c.Pays = B.Lien<TXiPays>();
    c.Provenances = B.Lien<TXiProvenance>();
    c.RaisonsNonCotisationMutuelle = B.Lien<TXiRaisonNonCotisationMutuelle>();
    c.RegimesEleve = B.Lien<TXiRegimeEleve>();
    c.RegimesSortie = B.Lien<TXiRegimeSortie>();
    c.StatutsEleve = B.Lien<TXiStatutEleve>();
    c.Villes = B.Lien<TXiVille>();
    TXiRegimeSortie* rs = B.Lien<TXiRegimeSortie>();
    // The standard exit regime is the record the table gives as RegimeVide.
    c.NumeroRegimeSortieStandard = [rs] { return rs->RegimeVide(); };
    c.NumeroEtablissementPrincipal =
        fabrique_sco::EtablissementPrincipal(B.Lien<TXiEtablissementBase>());
    return CreerNonCompte<TXiEleve>(std::move(c));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiEleveGEP, A...> {
  static TXiEleveGEP* Creer(const TBaseXiSco& B) {
    TCiblesEleveGEP c;
    // Contact details come from TXiCoordonneesMemoire here, where TXiEleve uses TXiCoordonnees;
    // likewise TXiMEFGEP stands in place of TXiMEF.
    c.CoordonneesMemoire = B.Lien<TXiCoordonneesMemoire>();
    c.DivisionsGEP = B.Lien<TXiDivisionGEP>();
    c.Etablissements = B.Lien<TXiEtablissement>();
    c.EtablissementsBase = B.Lien<TXiEtablissementBase>();
    c.MEFGEP = B.Lien<TXiMEFGEP>();
    c.MotifsDeSortie = B.Lien<TXiMotifDeSortie>();
    c.Pays = B.Lien<TXiPays>();
    c.Provenances = B.Lien<TXiProvenance>();
    c.RegimesEleve = B.Lien<TXiRegimeEleve>();
    c.RegimesSortie = B.Lien<TXiRegimeSortie>();
    c.StatutsEleve = B.Lien<TXiStatutEleve>();
    c.Villes = B.Lien<TXiVille>();
    TXiRegimeSortie* r = B.Lien<TXiRegimeSortie>();
    // Same rule as for TXiEleve: the standard regime is the table's RegimeVide, read at each call.
    c.NumeroRegimeStandard = [r] { return r->RegimeVide(); };
    c.NumeroEtablissementPrincipal =
        fabrique_sco::EtablissementPrincipal(B.Lien<TXiEtablissementBase>());
    return CreerNonCompte<TXiEleveGEP>(std::move(c));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiGroupe, A...> {
  static TXiGroupe* Creer(const TBaseXiSco& B) {
    // The contract table serves twice, as a link target and inside the function that gives the
    // default contract. TXiGroupeGEP must already be created.
    return CreerNonCompte<TXiGroupe>(B.Lien<TParametresNotation>(), B.Lien<TXiContrat>(),
                                     B.Lien<TXiGroupeGEP>(), B.Lien<TXiNiveau>(),
                                     fabrique_sco::ContratParDefaut(B.Lien<TXiContrat>()));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiGroupeGEP, A...> {
  static TXiGroupeGEP* Creer(const TBaseXiSco& B) {
    // The two tables come first as link targets, then the two functions that read default numbers
    // from those same tables.
    return CreerNonCompte<TXiGroupeGEP>(
        B.Lien<TXiContrat>(), B.Lien<TXiEtablissementBase>(),
        fabrique_sco::ContratParDefaut(B.Lien<TXiContrat>()),
        fabrique_sco::EtablissementPrincipal(B.Lien<TXiEtablissementBase>()));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiDivisionGEP, A...> {
  static TXiDivisionGEP* Creer(const TBaseXiSco& B) {
    // Compared with TXiGroupeGEP, this adds a link to TXiProfesseurGEP, which must therefore
    // precede it. TXiClasse, TXiEleve and TXiEleveGEP in turn need this table.
    return CreerNonCompte<TXiDivisionGEP>(
        B.Lien<TXiContrat>(), B.Lien<TXiEtablissementBase>(), B.Lien<TXiProfesseurGEP>(),
        fabrique_sco::ContratParDefaut(B.Lien<TXiContrat>()),
        fabrique_sco::EtablissementPrincipal(B.Lien<TXiEtablissementBase>()));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiMatiereGEP, A...> {
  static TXiMatiereGEP* Creer(const TBaseXiSco& B) {
    // The establishment table is both the link target and the source of the principal number.
    return CreerNonCompte<TXiMatiereGEP>(
        B.Lien<TXiEtablissementBase>(),
        fabrique_sco::EtablissementPrincipal(B.Lien<TXiEtablissementBase>()));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiProfesseurGEP, A...> {
  static TXiProfesseurGEP* Creer(const TBaseXiSco& B) {
    // Must be created before TXiDivisionGEP, which links to it.
    return CreerNonCompte<TXiProfesseurGEP>(
        B.Lien<TXiEtablissementBase>(), B.Lien<TXiFonctionProf>(), B.Lien<TXiGrade>(),
        fabrique_sco::EtablissementPrincipal(B.Lien<TXiEtablissementBase>()));
  }
};

template <class... A>
struct TFabriqueTableSco<TXiCoordonnees, A...> {
  static TXiCoordonnees* Creer(const TBaseXiSco& B) {
    // Plain links, with no function over another table. TXiProfesseur and TXiEleve take this table
    // as a target, so it must precede both.
    return CreerNonCompte<TXiCoordonnees>(B.Lien<TParametresContact>(), B.Lien<TXiDepartement>(),
                                          B.Lien<TXiPays>(), B.Lien<TXiVille>());
  }
};

template <class... A>
struct TFabriqueTableSco<TXiRelationProfsIncompatibles, A...> {
  static TXiRelationProfsIncompatibles* Creer(const TBaseXiSco& B) {
    // The same pointer is the link target and the source of the empty teacher's number, which is
    // asked of the table at each call. The teachers must be created first, or both uses would hold
    // a null pointer.
    TXiProfesseur* p = B.Lien<TXiProfesseur>();
    return CreerNonCompte<TXiRelationProfsIncompatibles>(p,
                                                         [p] { return p->NumeroProfesseurVide(); });
  }
};

}  // namespace tessaron
