// The exceptions of the school services' own units, none with fields of its
// own: the class tells the caller what blocked the operation, the message is
// the raiser's (the texts of Ressources.h, "RS_" followed by the class's
// subject).
#pragma once

#include "school/interfaces/core/ExceptionsLienParties.h"
#include "school/interfaces/core/ExceptionsServices.h"

namespace tessaron {

// --- The course service.
TS_DECLARER_EXCEPTION_SERIALISABLE(ERessourceRefuseeDansCours, EOperationNonApplicable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EDomaineRefusePourCours, EOperationNonApplicable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EDomaineVerrouilleSubstitut, EOperationNonApplicable);

// --- Classes, groups, subjects and class parts.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionClasseAvecNotes, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionGroupeAvecNotes, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionGroupeNonAncien, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionMatiereAvecNotes, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionPartiesAvecNotes, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionPartiesSystem, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSuppressionPartitionAvecNotes, EExceptionSerialisable);

// --- A pupil's resources (classes, groups and parts over dates).
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurDatesIncoherentes, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurSansClasse, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurClasse, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurCoursAnnulablesBloquants, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurCoursSubstitutsBloquants, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurNote, EExceptionSerialisable);

// --- Meetings and history courses (raised by clients only).
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurRencontre, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurCoursHistorique, EExceptionSerialisable);

// --- Complex courses.
TS_DECLARER_EXCEPTION_SERIALISABLE(ENommageRessource, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(ERepartitionCoursComplexe, EExceptionSerialisable);

// --- The components of a group: why one cannot be added or removed. The
// base is never raised itself; most are raised with an empty message.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurComposanteGroupe, EExceptionSerialisable);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteMauvaisGenre, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteDansGroupe, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteLieeGroupe, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteIncompatibleGAEV,
                                   EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteDuplicationGroupe,
                                   EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteCoursNormaux, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteCoursHistorique, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteSubstituts, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteNotes, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteEvaluations, EErreurComposanteGroupe);
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurGroupeComposanteStages, EErreurComposanteGroupe);

}  // namespace tessaron
